#pragma once
// Upgradable: what a stat, a skill and an equipment item share. A configured maximum, a
// persisted level (key = the kind's name followed by "Lvl", default 1) and the two balance
// formulas that turn a level into a value and into the price of the next level.
//
// The level has no key until Bind runs (at start, by the owning configuration asset); it is
// then read lazily from the store and written through on every change. The checks, upgrade
// steps and events differ by kind and live in the kinds themselves.

#include "core/Savable.h"
#include "economy/Cost.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace vm {

class ResourceData;

class Upgradable {
  public:
    using ValueFn = std::function<float(int32_t)>;
    using CostFn = std::function<Cost(int32_t)>;

    // Creates the persisted level for `kindName` and stores the two formulas.
    void Bind(std::string_view kindName, ValueFn value, CostFn cost);
    bool IsBound() const { return lvl != nullptr; }

    int32_t Level() const;
    bool AtMaxLevel() const { return Level() >= maxLvl; }
    float ValueAt(int32_t level) const { return funcValue(level); }
    // The price of raising the current level by one.
    Cost PriceNow() const { return funcCost(Level()); }
    // Takes the current price from `wallet` (which never goes below 0) and writes level + 1.
    void PayAndRaise(ResourceData& wallet);

    int32_t maxLvl = 1;
    std::unique_ptr<SavableInt> lvl;
    ValueFn funcValue;
    CostFn funcCost;
};

// The wallet of the registered game data center (which must exist once the game runs).
ResourceData& Wallet();
// The highest opened dungeon level, or 1 when no dungeon manager is registered.
int32_t MaxOpenedLevel();
// The success haptic and the ShopBuy sound of a paid upgrade.
void PlayUpgradeFeedback();

}  // namespace vm
