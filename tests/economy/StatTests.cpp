/*
 * Covers the price, upgrade and badge rules of the stats bought with Gold. TryUpgradeStat checks
 * the maximum and the price before it buys, while UpgradeStat skips both checks. A purchase takes
 * the Gold, raises and saves the level, sends one analytics event and notifies listeners. The
 * badge check adds the opened dungeon level and each stat's unlock level to these rules.
 */
#include "progression/StatsConfig.h"

#include "GameDataFixture.h"
#include "economy/Balance.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

using R = ResourceType;

class StatTest : public GameDataFixture {
  protected:
    StatsConfig& stats() { return *center->statsConfig; }
    // Writes the level without an upgrade, so no Gold is taken and no analytics event is sent.
    void SetLevel(StatType t, int level) { stats().GetStat(t).lvl->SetValue(level); }
};

TEST_F(StatTest, AFreshInstallHasEveryStatAtLevelOneWithTheFirstPrices) {
    for (StatType t : kStatTypes) EXPECT_EQ(stats().GetLvlStat(t), 1);
    EXPECT_EQ(stats().GetCurrentValueStat(StatType::SpeedMove), 5.85f);
    EXPECT_EQ(stats().GetCurrentValueStat(StatType::StartPower), 20.0f);
    EXPECT_EQ(stats().GetCurrentCost(StatType::SpeedMove), Cost({R::Gold, 10}));
    EXPECT_EQ(stats().GetCurrentCost(StatType::ValueChest), Cost({R::Gold, 15}));
    EXPECT_EQ(stats().GetNextValueStat(StatType::StartPower), 25.0f);
}

TEST_F(StatTest, AnUnaffordableUpgradeChangesNothing) {
    // SpeedMove costs 10 at level 1, so 9 is one short. The missing store key below shows that the
    // level was not even rewritten with its old value.
    Hold(R::Gold, 9);
    int upgrades = 0;
    auto sub = Stat::OnUpgrade.Subscribe([&] { ++upgrades; });
    stats().TryUpgradeStat(StatType::SpeedMove);
    EXPECT_EQ(wallet()[R::Gold], 9.0f);
    EXPECT_EQ(stats().GetLvlStat(StatType::SpeedMove), 1);
    EXPECT_FALSE(store->HasKey("SpeedMoveLvl"));
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(upgrades, 0);
}

TEST_F(StatTest, AnAffordableUpgradePaysRaisesReportsAndRaisesBothEventsInOrder) {
    Hold(R::Gold, 10);
    Stat& speed = stats().GetStat(StatType::SpeedMove);
    std::vector<std::string> order;
    auto any = Stat::OnUpgrade.Subscribe([&] { order.push_back("OnUpgrade"); });
    auto own = speed.OnUpgradeStat.Subscribe([&] { order.push_back("OnUpgradeStat"); });
    // The baseline is read after the wallet is filled, so only the purchase counts. Payment and
    // new level together must cause exactly one save.
    const int saves = store->SaveCalls();
    speed.TryUpgradeStat();
    EXPECT_EQ(wallet()[R::Gold], 0.0f);
    EXPECT_EQ(store->GetInt("SpeedMoveLvl", 0), 2);
    EXPECT_EQ(store->SaveCalls(), saves + 1) << "a purchase is saved at once";
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0], (RecordedEvent{"Stats", {{"SpeedMove", 2}}, true}));
    EXPECT_EQ(order, (std::vector<std::string>{"OnUpgrade", "OnUpgradeStat"}));
}

TEST_F(StatTest, AtTheMaximumTheUpgradeDoesNothingButTheNextValueIsStillTheFormulas) {
    Stat& speed = stats().GetStat(StatType::SpeedMove);
    SetLevel(StatType::SpeedMove, speed.maxLvl);
    Hold(R::Gold, 100000);
    EXPECT_TRUE(speed.CheckMaxLvlStat());
    // A true result here does not mean an upgrade will happen. Callers must ask CheckMaxLvlStat as
    // well, as the refused attempt below shows.
    EXPECT_TRUE(speed.CheckCanUpgrade()) << "the price check ignores the maximum";
    speed.TryUpgradeStat();
    EXPECT_EQ(speed.GetLvlStat(), speed.maxLvl);
    EXPECT_EQ(wallet()[R::Gold], 100000.0f);
    // The formula is evaluated one level past the maximum, a level TryUpgradeStat does not reach.
    EXPECT_EQ(speed.GetNextValueStat(), Balance::GetSpeedMove(speed.maxLvl + 1));
}

TEST_F(StatTest, UpgradeStatWithoutChecksTakesWhatIsHeldAndRaisesTheLevel) {
    SetLevel(StatType::StartPower, 4);  // raising 4 to 5 costs 45 Gold
    Hold(R::Gold, 30);
    // The balance stops at 0 instead of going to 30 - 45 = -15, and the level rises all the same.
    // Callers that need the full price paid must check it first.
    stats().GetStat(StatType::StartPower).UpgradeStat();
    EXPECT_EQ(wallet()[R::Gold], 0.0f);
    EXPECT_EQ(stats().GetLvlStat(StatType::StartPower), 5);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].params, (AnalyticsParams{{"StartPower", 5}}));
}

TEST_F(StatTest, CheckCanUpgradeComparesGoldOnly) {
    // The held amount is compared unrounded: 9.5 is not enough for a price of 10, while exactly 10
    // is.
    Hold(R::Gold, 9.5f);
    EXPECT_FALSE(stats().CheckCanUpgrade(StatType::SpeedMove));
    Hold(R::Gold, 10);
    EXPECT_TRUE(stats().CheckCanUpgrade(StatType::SpeedMove));
}

TEST_F(StatTest, TheBadgeStaysOffBelowDungeonLevelFourWhateverTheWalletHolds) {
    Hold(R::Gold, 1e6f);
    for (int level = 1; level <= 3; ++level) {
        SetMaxOpenedLevel(level);
        EXPECT_FALSE(stats().CheckMensen()) << level;
        // This second check has no dungeon level gate, so it is already true at level 1 with the
        // same wallet.
        EXPECT_TRUE(stats().CheckMensenForScaleTutor()) << level;
    }
    SetMaxOpenedLevel(4);
    EXPECT_TRUE(stats().CheckMensen());
}

TEST_F(StatTest, TheBadgeNeedsAnUnlockedAffordableStat) {
    SetMaxOpenedLevel(4);
    Hold(R::Gold, 9);
    EXPECT_FALSE(stats().CheckMensen());
    Hold(R::Gold, 10);  // StartPower and ValueBonusPowerForKill are unlocked by level 4
    EXPECT_TRUE(stats().CheckMensen());
    // Only SpeedMove would be affordable, and it unlocks later.
    SetLevel(StatType::StartPower, 2);
    // Both unlocked stats now cost more than the 10 Gold held. SpeedMove still costs 10, so only
    // its lock keeps the badge off.
    SetLevel(StatType::ValueBonusPowerForKill, 2);
    EXPECT_FALSE(stats().CheckMensen());
}

TEST_F(StatTest, AStatAtItsMaximumDoesNotLightTheBadge) {
    SetMaxOpenedLevel(30);
    for (StatType t : kStatTypes) SetLevel(t, stats().GetStat(t).maxLvl);
    Hold(R::Gold, 1e9f);
    EXPECT_FALSE(stats().CheckMensen());
    // Lowering one stat turns the badge on with nothing else changed, so the earlier refusal came
    // from the maximum and not from a lock or the price.
    SetLevel(StatType::ValueChest, 3);
    EXPECT_TRUE(stats().CheckMensen());
}

}  // namespace
}  // namespace vm
