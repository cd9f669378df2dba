/*
 * Puts amounts into the wallet and takes them out again, then checks that the copy in memory, the
 * text in the store and the ValueChanged signal agree. Changes go either through one Resource from
 * GetResource or in bulk through the wallet's Add and Remove. A resource stores its amount as a
 * string under its type's name, which is how a later Resource of the same kind finds it.
 */
#include "economy/ResourceData.h"

#include "EconomyFixture.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

using R = ResourceType;

class WalletTest : public EconomyFixture {};

TEST_F(WalletTest, AFreshInstallHoldsNothingAndWritesNothing) {
    for (R type : kResourceTypes) {
        EXPECT_EQ(wallet[type], 0.0f);
        EXPECT_FALSE(store->HasKey(std::string(ResourceTypeName(type))));
    }
}

TEST_F(WalletTest, AddingGoldWritesTheKeyAndRaisesOnce) {
    int raised = 0;
    auto sub = wallet.GetResource(R::Gold).ValueChanged.Subscribe([&] { ++raised; });
    wallet.GetResource(R::Gold).AddRes(100);
    EXPECT_EQ(wallet[R::Gold], 100.0f);
    EXPECT_EQ(store->GetString("Gold", ""), "100");
    EXPECT_EQ(raised, 1);
}

TEST_F(WalletTest, TakingMoreThanHeldLeavesZeroAndRaisesOnce) {
    Resource& gem = wallet.GetResource(R::Gem);
    gem.SetAmount(20);
    int raised = 0;
    // Subscribed after the SetAmount above, so the count covers RemoveRes alone.
    auto sub = gem.ValueChanged.Subscribe([&] { ++raised; });
    gem.RemoveRes(30);
    EXPECT_EQ(gem.GetAmount(), 0.0f);
    EXPECT_EQ(store->GetString("Gem", ""), "0");
    EXPECT_EQ(raised, 1);
}

TEST_F(WalletTest, FractionalAmountsSurviveAReload) {
    wallet.GetResource(R::Gold).AddRes(45.4861f);
    // This second Resource shares nothing with the wallet's, so its amount can only come from the
    // store.
    Resource reloaded(R::Gold);
    EXPECT_EQ(reloaded.GetAmount(), 45.4861f);
}

TEST_F(WalletTest, AddAndRemoveWalkCostsAndPairsInOrder) {
    wallet.Add(Cost{{R::Scroll, 10}, {R::Gold, 6.8f}});
    wallet.Add({R::Gem, 3});
    const ResourceData::Pair pairs[] = {{R::Gold, 1}, {R::GoldKey, 2}};
    wallet.Add(pairs);
    EXPECT_EQ(wallet[R::Gold], 7.8f);
    EXPECT_EQ(wallet[R::GoldKey], 2.0f);
    // Gold was 6.8 + 1 = 7.8 and drops to 0; Scroll holds 10, so taking 11 stops at 0.
    wallet.Remove(Cost{{R::Gold, 7.8f}, {R::Scroll, 11}});
    wallet.Remove({R::Gem, 1});
    wallet.Remove(pairs);
    EXPECT_EQ(wallet[R::Gold], 0.0f);
    EXPECT_EQ(wallet[R::Scroll], 0.0f);
    EXPECT_EQ(wallet[R::Gem], 2.0f);
    EXPECT_EQ(wallet[R::GoldKey], 0.0f);
}

TEST_F(WalletTest, CoversACostOnlyWhenEveryEntryIsHeld) {
    const Cost price{{R::Gold, 45.5f}, {R::Scroll, 30}};
    wallet.GetResource(R::Gold).SetAmount(45.5f);
    wallet.GetResource(R::Scroll).SetAmount(29);
    // Gold matches exactly, which is enough; Scroll is one short and fails the whole cost.
    EXPECT_FALSE(wallet >= price);
    wallet.GetResource(R::Scroll).SetAmount(30);
    EXPECT_TRUE(wallet >= price);
    EXPECT_TRUE(wallet >= Cost());
    EXPECT_TRUE(wallet >= Cost::Empty());
}

TEST_F(WalletTest, SetResourceReplacesTheEarlierResourceOfThatKind) {
    auto replacement = std::make_shared<Resource>(R::Gold);
    wallet.SetResource(replacement);
    EXPECT_EQ(&wallet.GetResource(R::Gold), replacement.get());
    EXPECT_EQ(wallet.resources.size(), 4u);
}

}  // namespace
}  // namespace vm
