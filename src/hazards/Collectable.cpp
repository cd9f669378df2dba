/*
 * Moves a pooled resource pickup from its drop to the hero's purse. Init starts a jump; landing
 * sets isRotate, which lets the coin spin and watch for the hero, and coming near sets isActive,
 * which makes it fly to the hero's chest point until Collect pays it. Reclaiming clears these
 * flags, and isReclaimed keeps a pooled coin from reacting to late calls.
 */
#include "hazards/Collectable.h"

#include "core/ChildBinding.h"
#include "core/FloatExtension.h"
#include "core/GameDataCenter.h"
#include "platform/content/EnumNames.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"
#include "player/FloatTextManager.h"
#include "player/Player.h"
#include "services/AudioManager.h"
#include "services/VibrationManager.h"

namespace vm {

namespace {
constexpr float kPickupTextLife = 0.3f;

bool HeroChestPoint(Vec3& out) {
    const Player* hero = Player::Instance();
    if (!hero) return false;
    out = hero->gameObject().position() + Vec3(0.0f, 1.0f, 0.0f);
    return true;
}
}  // namespace

std::string Collectable::PickupText(ResourceType type, float amount) {
    // The icon is a sprite tag named after the resource's enum name, so the sprite asset has to
    // carry the same name.
    return " <color=white>+" + FloatExtension::Format(amount) + "</color><sprite=\"" +
           std::string(EnumName(type)) + "\" index=0>";
}

void Collectable::Awake() {
    for (ResourceType type : kResourceTypes) BindChild(gameObject(), models[type], EnumName(type));
}

void Collectable::Init(const Vec3& posToFly, ResourceType type, float amount) {
    resourceType = type;
    value = amount;
    for (auto& [kind, model] : models)
        if (GameObject* m = model.Get()) m->SetActive(kind == type);
    jump = Tween::Jump(&gameObject(), posToFly, kJumpHeight, 1, kJumpTime).OnComplete([this] {
        // The magnet waits for the landing; otherwise a coin dropped beside the hero would be
        // caught in mid-jump.
        if (!isReclaimed) isRotate = true;
    });
}

void Collectable::OnActiveCoin() {
    // Starts the flight to the hero at once, whatever the distance.
    if (!isReclaimed) isActive = true;
}

void Collectable::OnGet() {
    // isRotate is not set here; the end of Init's jump does that.
    isActive = false;
    isReclaimed = false;
    gameObject().SetActive(true);
}

void Collectable::OnReclaim() {
    jump.Kill();  // a jump left running would arm the magnet of a pooled coin
    isReclaimed = true;
    isRotate = false;
    isActive = false;
    gameObject().SetParent(nullptr);
    gameObject().SetActive(false);
}

void Collectable::Update() {
    if (isReclaimed) return;
    Vec3 chest;
    if (!HeroChestPoint(chest)) return;
    GameObject& o = gameObject();
    const float dt = Time::DeltaTime();
    if (isActive) {
        // The clamp keeps a long frame from carrying the coin past the hero.
        o.SetPosition(glm::mix(o.position(), chest, glm::clamp(dt * speedFly, 0.0f, 1.0f)));
        if (glm::distance(o.position(), chest) < kCollectDistance) Collect();
    } else if (isRotate) {
        o.Rotate({0.0f, kSpinSpeed * dt, 0.0f}, Space::World);
        if (glm::distance(o.position(), chest) < kMagnetDistance) isActive = true;
    }
}

void Collectable::Collect() {
    if (VibrationManager* haptics = VibrationManager::Instance()) haptics->LightButton();
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Coin);
    isActive = false;
    GameDataCenter* data = GameDataCenter::Instance();
    if (data && data->resourceData) data->resourceData->Add({resourceType, value});
    // Copied before the reclaim, so the text below does not depend on an object that is back in
    // the pool.
    const ResourceType paid = resourceType;
    const float amount = value;
    if (data)
        data->poolCollectable.Reclaim(this);
    else
        OnReclaim();
    if (const Player* hero = Player::Instance()) {
        const Vec3 at =
            hero->gameObject().position() + Vec3(float(Random::Range(-1, 2)), 2.0f, 0.0f);
        FloatTextManager::Spawn(NumberType::Other, kPickupTextLife, at, PickupText(paid, amount));
    }
}

}  // namespace vm
