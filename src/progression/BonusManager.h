#pragma once
// BonusManager: the run's active bonuses. Taking a pickup pays gold at once or adds an entry
// with its own timer and panel slot; every frame each entry counts down and ends as its kind
// says. Entries of one kind do not merge. The last one created is Instance().

#include "core/SingleInstance.h"
#include "economy/ResourceType.h"
#include "platform/engine/Component.h"
#include "platform/tween/AnimationCurve.h"
#include "progression/Bonus.h"
#include "progression/BonusConfig.h"

#include <memory>
#include <vector>

namespace vm {

class BonusManager : public Component, public KeepLastInstance<BonusManager> {
  public:
    static constexpr float kFlashFactor = 1.3f;
    static constexpr int kMinPowerAdd = 5;
    static constexpr float kPowerScale = 1.3f;
    static constexpr float kPowerScaleTime = 0.4f;

    std::vector<std::unique_ptr<Bonus>> activeBonuses;  // in the order taken
    AnimationCurve scaleLerp;  // easing of the hero model's Power scaling (linear when empty)
    std::shared_ptr<BonusConfig> bonusConfig;  // the data center's unless set; loaded otherwise

    void Awake() override;
    void Update() override;

    void TakeBonus(BonusType bonusType);
    bool CheckActiveBonus(BonusType bonusType) const;
    // Removes the first entry of that kind; reverts nothing.
    void RemoveBonus(BonusType bonusType);
    // OffBonus on every entry, empty list, spear gone from the hand.
    void ResetBonuses();
    // Gold of a gold pickup: sum of the stats' current Gold prices x 50 / 7000 + 50.
    float CalculateGoldBonus() const;
    // " <color=white>+" value "</color>" and the kind's icon over the hero, 1 s.
    void ShowGold(float value, ResourceType resourceType);
    // The text ShowGold spawns.
    static std::string GoldText(float value, ResourceType resourceType);

    // Whether it is static-safe to ask: false without a manager.
    // The display name of a bonus kind, from the bonus configuration (its enumerator name
    // without a manager or configuration).
    static std::string BonusName(BonusType bonusType);
    static bool IsActive(BonusType bonusType) {
        return Instance() && Instance()->CheckActiveBonus(bonusType);
    }
    const BonusConfig* Config() const { return bonusConfig.get(); }

    // Number of entries of `bonusType` (tests, the panel), and of those other than `except`.
    int Count(BonusType bonusType) const;
    int CountOthers(BonusType bonusType, const Bonus* except) const;
    // The configured duration of a kind, 0 without the asset.
    float TimeOf(BonusType type) const;
    // Scales the hero's model to `scale` over 0.4 s with the scaleLerp easing.
    void ScaleHeroModel(float scale);
};

}  // namespace vm
