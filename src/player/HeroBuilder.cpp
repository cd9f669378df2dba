/*
 * Assembles the hero in code: a root with collision, movement and gameplay components, the model
 * under it, a hand spear, the effects and the hit-point panel. BuildHeroModel makes the part that
 * can stand alone, an animated model with its look already built, and BuildHero uses the result to
 * find the hand and the equipment parts. The children come first because Player is then filled
 * with references to them. If the look could not be built, the hero is still made, with the spear
 * on the model itself and no equipment parts bound.
 */
#include "player/HeroBuilder.h"

#include "art/ModelView.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"
#include "player/AnimationPlayerController.h"
#include "player/HeroEquipmentParts.h"
#include "player/HeroModelManager.h"
#include "player/HpPanelBuilder.h"
#include "player/Player.h"
#include "player/PlayerMoveController.h"
#include "player/Spear.h"
#include "player/UIPanel.h"

namespace vm {

namespace {

// Returns a reference to an effect on its own child object, so that each one can be played and
// stopped without touching the others.
Ref<ParticleEffect> Effect(Scene& scene, GameObject* parent, const char* name, Vec4 colour,
                           bool looping) {
    GameObject* o = scene.CreateObject(name, parent);
    auto& fx = o->AddComponent<ParticleEffect>();
    fx.startColour = colour;
    fx.looping = looping;
    return &fx;
}

}  // namespace

HeroModel BuildHeroModel(Scene& scene, GameObject* parent) {
    GameObject* model = scene.CreateObject("Model", parent);
    auto& animator = model->AddComponent<Animator>();
    // A missing controller is only logged: the Animator stays without one and the rest of the
    // model is still built.
    if (auto controller = AnimatorControllerLibrary::Global().Find("hero"))
        animator.SetController(controller);
    else
        Log::Warning("BuildHeroModel: no animator controller \"hero\" is loaded");
    auto& view = model->AddComponent<ModelView>();
    view.model = "Hero";
    view.Awake();  // builds the look now that the name is set
    return {model, animator, view};
}

GameObject* BuildHero(Scene& scene) {
    GameObject* hero = scene.CreateObject("Hero");
    hero->SetLayer(Player::kLayer);
    hero->SetPosition(Player::kMenuPosition);
    hero->AddComponent<CharacterController>();

    auto [model, animator, view] = BuildHeroModel(scene, hero);
    auto& anim = model->AddComponent<AnimationPlayerController>();
    anim.animator = &animator;

    // The hand spear is held like the sword: in the hand, its forward along the hand's +Y.
    GameObject* hand = view.built ? view.built->Find("Rig/WeaponArm/Hand") : nullptr;
    GameObject* handSpear = scene.CreateObject("HandSpear", hand ? hand : model);
    // Turning -90 degrees about X carries the spear's forward from +Z to +Y, which is the hand's
    // long direction here.
    handSpear->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    // Without a hand the spear hangs on the model, so an offset stands in for the hand's position.
    if (!hand) handSpear->SetLocalPosition({0.3f, 0.5f, 0.3f});
    anim.spear = &handSpear->AddComponent<Spear>();
    Spear::BuildLook(*handSpear);
    // Hidden only after its look is built; Player::Trow later reads this object's position,
    // rotation and speed for the spear that flies.
    handSpear->SetActive(false);

    auto& models = hero->AddComponent<HeroModelManager>();
    models.currentModel = &anim;
    // With no look both maps stay empty, and HeroModelManager then simply has no parts to switch.
    if (view.built)
        FindEquipmentParts(*view.built, models.inventoryPlayerEquip, models.inventoryPlayerUnequip);

    GameObject* effects = scene.CreateObject("Effects", hero);
    GameObject* glow = scene.CreateObject("Glow", hero);

    UIPanel& panel = BuildHpPanel(scene, *hero, 2.6f, Vec4(0.3f, 0.8f, 0.3f, 1.0f));

    // Player's Awake only registers the instance, so the fields may be filled after AddComponent;
    // Init, called from Start, is the first to need them.
    auto& player = hero->AddComponent<Player>();
    player.heroModelManager = &models;
    player.model = model;
    player.glow = glow;
    player.uiPanel = &panel;
    const Vec4 gold{1.0f, 0.85f, 0.3f, 1.0f}, red{1.0f, 0.25f, 0.2f, 1.0f},
        blue{0.4f, 0.7f, 1.0f, 1.0f}, green{0.4f, 1.0f, 0.5f, 1.0f};
    // The last argument is looping. A looping effect needs an explicit stop: Player ends
    // FountainRegen when its timer runs out and Berserk when the skill ends.
    player.speedBonusFx = Effect(scene, effects, "SpeedBonus", blue, true);
    player.tpEffect = Effect(scene, effects, "Teleport", blue, false);
    player.swordEffect_1 = Effect(scene, effects, "Sword", Vec4(1.0f), false);
    player.hitEffect = Effect(scene, effects, "Hit", red, false);
    player.upgradeEffect = Effect(scene, effects, "Upgrade", gold, false);
    player.luckyEffect = Effect(scene, effects, "Lucky", green, false);
    player.fxFantainRegen = Effect(scene, effects, "FountainRegen", green, true);
    player.splashEffect = Effect(scene, effects, "Splash", Vec4(1.0f), false);
    player.earthquakeFx = Effect(scene, effects, "Earthquake", gold, false);
    player.fxBerserk = Effect(scene, effects, "Berserk", red, true);

    hero->AddComponent<PlayerMoveController>();
    return hero;
}

}  // namespace vm
