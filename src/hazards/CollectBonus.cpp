/*
 * Homes a bonus pickup in on the hero and hands the bonus over on contact. Init picks the kind and
 * its model, then Update runs the shared step each frame until it reports contact and Collect
 * finishes the pickup.
 */
#include "hazards/CollectBonus.h"

#include "core/ChildBinding.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "player/FloatTextManager.h"
#include "player/Player.h"
#include "progression/BonusManager.h"

namespace vm {

namespace {
constexpr float kNameTextLife = 1.0f;
}

bool FollowPickup::Step(GameObject& object, bool& isFollow) {
    const float dt = Time::DeltaTime();
    object.Rotate({0.0f, kSpinSpeed * dt, 0.0f}, Space::World);
    const Player* hero = Player::Instance();
    if (!hero) return false;
    const Vec3 chest = hero->gameObject().position() + Vec3(0.0f, 1.0f, 0.0f);
    // Following latches: once begun, it goes on even if the hero gets farther away than the start
    // distance.
    if (!isFollow && glm::distance(object.position(), chest) < kFollowDistance) isFollow = true;
    if (!isFollow) return false;
    // Covers a share of the remaining gap: at 60 frames per second a third, so a gap of 2 to a
    // standing hero falls below 0.2 in six frames. The clamp stops a long frame from overshooting;
    // from 0.05 s on it lands on the point.
    object.SetPosition(
        glm::mix(object.position(), chest, glm::clamp(dt * kFollowRate, 0.0f, 1.0f)));
    return glm::distance(object.position(), chest) < kCollectDistance;
}

std::string FollowPickup::NameText(const std::string& name) {
    return "<size=5><color=white>" + name + "</color></size>";
}

void FollowPickup::ShowText(const std::string& text) {
    const Player* hero = Player::Instance();
    if (!hero) return;
    const Vec3 at = hero->gameObject().position() + Vec3(float(Random::Range(-1, 2)), 2.0f, 0.0f);
    FloatTextManager::Spawn(NumberType::Other, kNameTextLife, at, text);
}

void CollectBonus::Awake() {
    // Children are found by the bonus type's enum name, so a renamed child would not be bound.
    for (BonusType type : kBonusTypes) BindChild(gameObject(), modelBonus[type], EnumName(type));
}

void CollectBonus::Init(BonusType type) {
    bonusType = type;
    for (auto& [kind, model] : modelBonus)
        if (GameObject* m = model.Get()) m->SetActive(kind == type);
}

void CollectBonus::Update() {
    if (FollowPickup::Step(gameObject(), isFollow)) Collect();
}

void CollectBonus::Collect() {
    if (BonusManager* bonuses = BonusManager::Instance()) bonuses->TakeBonus(bonusType);
    // The gold bonus shows its own payout number instead of a name.
    if (bonusType != BonusType::Gold)
        FollowPickup::ShowText(FollowPickup::NameText(BonusManager::BonusName(bonusType)));
    // Cleared so that a pickup shown again does not start out following.
    isFollow = false;
    gameObject().SetActive(false);
}

}  // namespace vm
