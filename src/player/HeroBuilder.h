#pragma once
// BuildHero: the hero's scene object, made in code because its parts reference each other
// (effects, panel, model, hand spear) in ways a template file cannot say.
//
//   Hero                 layer 3; CharacterController, Player, PlayerMoveController,
//                        HeroModelManager (bound to the model's equipment parts)
//     Model              Animator ("hero" controller), AnimationPlayerController, ModelView
//                        of the renderer's "Hero" model
//       HandSpear        Spear (hidden until the Spear bonus)
//     Glow, Effects/*    the glow and the ten particle effects Player names
//     HpPanel            UIPanel on a world canvas with its number and bar
//
// Placed at the menu spot. The camera rig, joystick and screen panels are the main scene's.

#include "platform/engine/GameObject.h"

namespace vm {

class Animator;
class ModelView;
class Scene;

GameObject* BuildHero(Scene& scene);

// The hero's look under `parent`: a "Model" object with an Animator on the "hero" controller
// and a ModelView of the renderer's "Hero" model, already built. The playing hero and the
// equipment preview share it.
struct HeroModel {
    GameObject* object;
    Animator& animator;
    ModelView& view;
};
HeroModel BuildHeroModel(Scene& scene, GameObject* parent);

}  // namespace vm
