#pragma once
// BuildHeroPreview: the equipment screen's hero preview, made in code like the hero.
//
//   HeroPreview      HeroPreview; at kOrigin, far from any dungeon, so that gameplay,
//                    physics and effects never meet it
//     Model          Animator ("hero" controller), ModelView of the renderer's "Hero" model,
//                    turned a little off facing the camera; its equipment parts bound by path
//     Camera         Camera (not the main one) into a kTextureWidth x kTextureHeight texture,
//                    drawing only kPreviewLayer, framing the whole hero from the front
//
// Everything is on kPreviewLayer, which the screen's own view never draws. It starts hidden:
// the model and camera are inactive, so nothing of it is animated or drawn until
// HeroPreview::ActivePreview. The screen shows HeroPreview::texture() with a RawImage.

#include "platform/engine/Math.h"

namespace vm {

class HeroPreview;
class Scene;

namespace hero_preview {
inline constexpr Vec3 kOrigin{-1000.0f, 0.0f, -1000.0f};
inline constexpr int kTextureWidth = 512;
inline constexpr int kTextureHeight = 768;
}  // namespace hero_preview

HeroPreview& BuildHeroPreview(Scene& scene);

}  // namespace vm
