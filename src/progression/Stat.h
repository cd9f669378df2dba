#pragma once
// Stat: one of the hero's seven permanent strengths, raised with Gold on the stats screen.
// Prices are Gold only; CheckCanUpgrade compares Gold alone and ignores the maximum.
//
// Events: Stat::OnUpgrade (class-wide) after any stat's upgrade, then this stat's
// OnUpgradeStat. Not copyable: the stats asset holds each stat by shared pointer.

#include "economy/Cost.h"
#include "platform/engine/Event.h"
#include "progression/StatType.h"
#include "progression/Upgradable.h"

#include <cstdint>

namespace vm {

class Stat : public Upgradable {
  public:
    Stat() = default;
    Stat(const Stat&) = delete;
    Stat& operator=(const Stat&) = delete;

    static inline Event<> OnUpgrade;
    Event<> OnUpgradeStat;

    // Creates the level ("<kind>Lvl", default 1) and stores the two formulas.
    void InitStat(ValueFn value, CostFn cost);

    int32_t GetLvlStat() const { return Level(); }
    bool CheckMaxLvlStat() const { return AtMaxLevel(); }
    // The wallet's Gold covers the Gold of the current price.
    bool CheckCanUpgrade() const;
    // Does nothing when the price is not covered or the maximum is reached; otherwise pays,
    // raises the level, reports it and raises the events.
    void TryUpgradeStat();
    // Pays what the wallet holds toward the price (never below 0) and raises the level without
    // checking the price: the not-enough-gold window's reward for a watched advertisement. At
    // the maximum it does nothing. Runs the same tutorial steps as TryUpgradeStat.
    void UpgradeStat();
    float GetCurrentValueStat() const { return ValueAt(Level()); }
    // The formula's next value, also at the maximum level.
    float GetNextValueStat() const { return ValueAt(Level() + 1); }
    Cost GetCurrentCost() const { return PriceNow(); }

    StatType statType = StatType::SpeedMove;
    // The highest opened dungeon level needed to upgrade the stat, and to show its row at all.
    int32_t unlockLvl = 1;
    int32_t showlvl = 1;

  private:
    void SendStatsEvent() const;
    // Tutorial step 3; at level 4 the tab bar's returns after the damage step.
    void TutorialHooks() const;
};

}  // namespace vm
