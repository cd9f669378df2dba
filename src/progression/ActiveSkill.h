#pragma once
// ActiveSkill: one of the hero's three skills. Its value follows the highest opened dungeon
// level, not its own level; its own level only prices the next upgrade (lvl Gem and lvl Gold),
// and nothing in the game offers that upgrade yet.
//
// ActiveSkill::OnUpgrade (class-wide) is raised after every upgrade. Not copyable: the skills
// asset holds each skill by shared pointer.

#include "economy/Cost.h"
#include "platform/content/EnumNames.h"
#include "platform/engine/Event.h"
#include "progression/Upgradable.h"

#include <array>
#include <cstdint>

namespace vm {

enum class ActiveSkillType : int32_t { Splash = 0, Berserk = 1, Earthquake = 2 };
VM_ENUM_NAMES(ActiveSkillType, Splash, Berserk, Earthquake);

inline constexpr std::array<ActiveSkillType, 3> kActiveSkillTypes = {
    ActiveSkillType::Splash, ActiveSkillType::Berserk, ActiveSkillType::Earthquake};

class ActiveSkill : public Upgradable {
  public:
    ActiveSkill() = default;
    ActiveSkill(const ActiveSkill&) = delete;
    ActiveSkill& operator=(const ActiveSkill&) = delete;

    static inline Event<> OnUpgrade;

    // Creates the level ("<kind>Lvl", default 1) and stores the two formulas.
    void Init(ValueFn value, CostFn cost);
    // The effect belongs to the hero; the data does nothing.
    void ApplySkill() {}

    int32_t GetLvlSkill() const { return Level(); }
    bool CheckMaxLvlSkill() const { return AtMaxLevel(); }
    // The wallet covers every entry of the current price (Gem and Gold).
    bool CheckCanUpgrade() const;
    // UpgradeSkill when the price is covered and the level is below the maximum.
    void TryUpgradeStat();
    // Pays the price, raises the level and OnUpgrade; no sound, haptic or analytics.
    void UpgradeSkill();
    // The formula at the highest opened dungeon level.
    float GetCurrentValueSkill() const { return ValueAt(MaxOpenedLevel()); }
    // The formula at the skill's own next level.
    float GetNextValueSkill() const { return ValueAt(Level() + 1); }
    Cost GetCurrentCost() const { return PriceNow(); }

    ActiveSkillType activeSkillType = ActiveSkillType::Splash;
    // Seconds the skill button waits after each use.
    float timeCD = 0.0f;
};

}  // namespace vm
