/*
 * Exercises active skills and equipment items from the game's own content against a real wallet,
 * store and analytics recorder. Tests set the opened dungeon level or the held amounts, call the
 * upgrade or equip methods, then check what was paid, saved and raised. Both kinds refuse an
 * upgrade that is at its maximum or not fully covered, but only items report to analytics. A
 * skill's current value comes from the dungeon level, while an item's bonus comes from its own
 * level once it is equipped.
 */
#include "progression/ActiveSkillData.h"
#include "progression/InventoryData.h"

#include "GameDataFixture.h"
#include "economy/Balance.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

using R = ResourceType;
using S = ActiveSkillType;
using I = ItemInventoryType;

class SkillTest : public GameDataFixture {
  protected:
    ActiveSkillData& skills() { return *center->skillData; }
};

TEST_F(SkillTest, ValuesFollowTheHighestOpenedLevel) {
    struct Case {
        int level;
        float splash, berserk, earthquake;
    };
    // The skills' own levels stay at 1, so the differences come from the opened dungeon level
    // alone. Splash gives level + 8 in these three cases, and Earthquake starts below zero without
    // being clamped.
    for (const Case& c : {Case{1, 9, 1, -2}, Case{10, 18, 5, 1}, Case{30, 38, 15, 7}}) {
        SetMaxOpenedLevel(c.level);
        EXPECT_EQ(skills().GetCurrentValueSkill(S::Splash), c.splash) << c.level;
        EXPECT_EQ(skills().GetCurrentValueSkill(S::Berserk), c.berserk) << c.level;
        EXPECT_EQ(skills().GetCurrentValueSkill(S::Earthquake), c.earthquake) << c.level;
    }
    EXPECT_EQ(skills().GetLvlSkill(S::Berserk), 1);
    EXPECT_EQ(Balance::GetValueSpeedAttackForBerserk(skills().GetLvlSkill(S::Berserk)),
              Balance::GetValueSpeedAttackForBerserk(1));
}

TEST_F(SkillTest, TheNextValueFollowsTheSkillsOwnLevel) {
    SetMaxOpenedLevel(10);
    // The skill is at level 1, so the next value is for level 2: 2 + 8 = 10. The current value
    // uses opened level 10 and gives 18, so the next value can be lower than the current one.
    EXPECT_EQ(skills().GetNextValueSkill(S::Splash), 10.0f);
    EXPECT_EQ(skills().GetCurrentValueSkill(S::Splash), 18.0f);
}

TEST_F(SkillTest, AnUpgradeNeedsEveryEntryOfThePriceCovered) {
    int upgrades = 0;
    auto sub = ActiveSkill::OnUpgrade.Subscribe([&] { ++upgrades; });
    // The first price is 1 Gem and 1 Gold. With the Gold missing, the attempt must fail as a whole
    // and leave the Gem in place; the final count of 1 shows it raised no event either.
    Hold(R::Gem, 1);
    skills().TryUpgradeSkill(S::Splash);
    EXPECT_EQ(skills().GetLvlSkill(S::Splash), 1);
    EXPECT_EQ(wallet()[R::Gem], 1.0f);
    Hold(R::Gold, 1);
    skills().TryUpgradeSkill(S::Splash);
    EXPECT_EQ(wallet()[R::Gem], 0.0f);
    EXPECT_EQ(wallet()[R::Gold], 0.0f);
    EXPECT_EQ(store->GetInt("SplashLvl", 0), 2);
    EXPECT_EQ(upgrades, 1);
    EXPECT_TRUE(analytics->events.empty()) << "skills send no analytics";
}

TEST_F(SkillTest, AtTheMaximumTheUpgradeDoesNothing) {
    ActiveSkill& quake = skills().GetSkill(S::Earthquake);
    // Writing the level directly reaches the maximum without paying for the steps between.
    quake.lvl->SetValue(quake.maxLvl);
    Hold(R::Gem, 1000);
    Hold(R::Gold, 1000);
    quake.TryUpgradeStat();
    EXPECT_EQ(quake.GetLvlSkill(), quake.maxLvl);
    EXPECT_EQ(wallet()[R::Gem], 1000.0f);
}

TEST_F(SkillTest, CooldownsComeFromTheAsset) {
    EXPECT_EQ(skills().GetSkill(S::Splash).timeCD, 6.0f);
    // A cooldown is no shorter than its effect's duration. Berserk's may be equal, while
    // Earthquake's must be longer.
    EXPECT_GE(skills().GetSkill(S::Berserk).timeCD, Balance::durationBerserk);
    EXPECT_GT(skills().GetSkill(S::Earthquake).timeCD, Balance::durationEarthquake);
}

class ItemTest : public GameDataFixture {
  protected:
    InventoryData& items() { return *center->inventoryData; }
};

TEST_F(ItemTest, AFreshInstallHasNoEquipmentBonus) {
    for (I t : kItemInventoryTypes) {
        // Items already stand at level 1 here, so the zero bonus comes from not being equipped.
        // The Sword gives 2 at the same level once equipped.
        EXPECT_EQ(items().GetLvlStat(t), 1);
        EXPECT_FALSE(items().CheckEquipIten(t));
        EXPECT_EQ(items().GetCurrentValueEquipItem(t), 0.0f);
    }
}

TEST_F(ItemTest, EquippingWritesTheStateAndRaisesOnEquipOnce) {
    int equips = 0;
    auto sub = ItemInventory::OnEquip.Subscribe([&] { ++equips; });
    items().EquipItem(I::Sword);
    // The equip state is saved as the text "True", not as a number.
    EXPECT_EQ(store->GetString("EquipStateSword", ""), "True");
    EXPECT_EQ(equips, 1);
    EXPECT_EQ(items().GetCurrentValueEquipItem(I::Sword), 2.0f);
}

TEST_F(ItemTest, BootsAddNothingAtLevelOne) {
    items().EquipItem(I::Boots);
    EXPECT_EQ(items().GetCurrentValueEquipItem(I::Boots), 0.0f);
    items().GetItem(I::Boots).lvl->SetValue(2);
    // The expected number is the float just below 0.25, and the comparison is exact. Reordering
    // the formula's float operations could give 0.25 and fail here.
    EXPECT_EQ(items().GetCurrentValueEquipItem(I::Boots), 0.24999999f);
}

TEST_F(ItemTest, TheSwordUpgradeNeedsItsGoldAndItsScroll) {
    // The first Sword upgrade costs 6.8 Gold and 10 Scroll, so 9 Scroll is one short. Gold is not
    // refilled before the second attempt, which therefore works only if the refused one took
    // nothing.
    Hold(R::Gold, 6.8f);
    Hold(R::Scroll, 9);
    items().TryUpgradeItem(I::Sword);
    EXPECT_EQ(items().GetLvlStat(I::Sword), 1);
    EXPECT_TRUE(analytics->events.empty());

    Hold(R::Scroll, 10);
    std::vector<std::string> order;
    // The event shared by all items must fire before the item's own event, and listeners may
    // depend on that order.
    auto any = ItemInventory::OnUpgrade.Subscribe([&] { order.push_back("OnUpgrade"); });
    auto own = items().GetItem(I::Sword).OnUpgradeItem.Subscribe([&] { order.push_back("Item"); });
    items().TryUpgradeItem(I::Sword);
    EXPECT_EQ(wallet()[R::Gold], 0.0f);
    EXPECT_EQ(wallet()[R::Scroll], 0.0f);
    EXPECT_EQ(store->GetInt("SwordLvl", 0), 2);
    EXPECT_EQ(order, (std::vector<std::string>{"OnUpgrade", "Item"}));
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0], (RecordedEvent{"Inventory", {{"Sword", 2}}, true}));
}

TEST_F(ItemTest, AtTheMaximumTheUpgradeDoesNothing) {
    ItemInventory& boots = items().GetItem(I::Boots);
    boots.lvl->SetValue(boots.maxLvl);
    Hold(R::Gold, 1e7f);
    Hold(R::Scroll, 1e5f);
    boots.TryUpgradeItem();
    EXPECT_EQ(boots.GetLvlStat(), boots.maxLvl);
    EXPECT_EQ(wallet()[R::Scroll], 1e5f);
}

// Each refused case differs from the accepted one by a single condition: nothing equipped, dungeon
// level 4 instead of 5, or the only equipped item at its maximum.
TEST_F(ItemTest, TheBadgeNeedsDungeonLevelFiveAndAnEquippedAffordableItemBelowItsMaximum) {
    Hold(R::Gold, 1e7f);
    Hold(R::Scroll, 1e5f);
    SetMaxOpenedLevel(5);
    EXPECT_FALSE(items().CheckMensen()) << "nothing equipped";
    items().EquipItem(I::Sword);
    SetMaxOpenedLevel(4);
    EXPECT_FALSE(items().CheckMensen());
    SetMaxOpenedLevel(5);
    EXPECT_TRUE(items().CheckMensen());
    ItemInventory& sword = items().GetItem(I::Sword);
    sword.lvl->SetValue(sword.maxLvl);
    EXPECT_FALSE(items().CheckMensen()) << "a maxed item cannot be upgraded";
}

}  // namespace
}  // namespace vm
