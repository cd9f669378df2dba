/*
 * Pins down the arithmetic, comparison and text forms of a price made of several resource amounts.
 * The arithmetic operators change their left operand and return a reference to it, so the tests
 * check addresses as well as amounts. Entry order matters too, because the text forms print
 * entries in that order. Only the coloured text needs a wallet, so only its test uses the economy
 * fixture.
 */
#include "economy/Cost.h"

#include "EconomyFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace vm {
namespace {

using R = ResourceType;

// Copies the entries in iteration order, so comparing the result checks order as well as amounts.
std::vector<ResourcesMap::Entry> Entries(const Cost& cost) {
    return {cost.GetResources().begin(), cost.GetResources().end()};
}

TEST(Cost, KeepsEntriesInTheOrderTheyWereFirstAdded) {
    Cost cost;
    cost.Set(R::Gem, 20);
    cost.Set(R::Gold, 20);
    // Gem keeps its first position with the new amount 5. Removing Scroll below, which was never
    // added, leaves the other entries alone.
    cost.Set(R::Gem, 5);  // replaced in place
    EXPECT_EQ(Entries(cost), (std::vector<ResourcesMap::Entry>{{R::Gem, 5}, {R::Gold, 20}}));
    cost.RemoveRes(R::Gem);
    cost.RemoveRes(R::Scroll);
    EXPECT_EQ(Entries(cost), (std::vector<ResourcesMap::Entry>{{R::Gold, 20}}));
}

TEST(Cost, ReadingAMissingKindGivesZeroAndDoesNotAddIt) {
    const Cost cost({R::Gold, 10});
    EXPECT_EQ(cost[R::Gem], 0.0f);
    EXPECT_EQ(cost.GetResources().Count(), 1u);
}

TEST(Cost, CopiesNeverShareTheirEntries) {
    Cost a({R::Gold, 10});
    Cost b(a);
    b.Set(R::Gold, 99);
    EXPECT_EQ(a[R::Gold], 10.0f);
    // Building a cost from a map copies the map as well, so the later change to 7 does not reach
    // the cost.
    ResourcesMap map{{R::Scroll, 3}};
    Cost c(map);
    map.Set(R::Scroll, 7);
    EXPECT_EQ(c[R::Scroll], 3.0f);
}

TEST(Cost, AdditionChangesAndReturnsTheLeftCost) {
    Cost a({R::Gold, 10});
    const Cost b({R::Gem, 2});
    Cost& result = a + b;
    EXPECT_EQ(&result, &a);
    EXPECT_EQ(Entries(a), (std::vector<ResourcesMap::Entry>{{R::Gold, 10}, {R::Gem, 2}}));
    a + a;  // adding a cost to itself doubles every entry once
    EXPECT_EQ(Entries(a), (std::vector<ResourcesMap::Entry>{{R::Gold, 20}, {R::Gem, 4}}));
}

TEST(Cost, SubtractionMayGoNegativeAndAddsMissingKinds) {
    Cost a({R::Gold, 10});
    // There is no floor at zero: Gold gives 10 - 15 = -5, and the absent Scroll counts as 0,
    // giving -1.
    Cost& result = a - Cost{{R::Gold, 15}, {R::Scroll, 1}};
    EXPECT_EQ(&result, &a);
    EXPECT_EQ(Entries(a), (std::vector<ResourcesMap::Entry>{{R::Gold, -5}, {R::Scroll, -1}}));
}

TEST(Cost, MultiplicationRoundsEachAmountHalvesToEven) {
    struct Case {
        float amount, factor, expected;
    };
    // Ties go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2. A factor of
    // 1 still rounds, so 45.4861 becomes 45. 0.7f lies just below 0.7, but 5 x 0.7f as a float is
    // exactly 3.5 and gives 4; in double the product would stay below 3.5 and give 3.
    for (const Case& c : {Case{5, 0.5f, 2}, Case{5, 0.7f, 4}, Case{7, 0.5f, 4}, Case{3, 0.5f, 2},
                          Case{10, 1.26f, 13}, Case{45.4861f, 1, 45}, Case{-5, 0.5f, -2}}) {
        Cost cost({R::Gold, c.amount});
        Cost& result = cost * c.factor;
        EXPECT_EQ(&result, &cost);
        EXPECT_EQ(cost[R::Gold], c.expected) << c.amount << " x " << c.factor;
    }
    // The returned reference points into the temporary, so it must be used within the same full
    // expression. The amounts are 1.5 to 2 and 4.5 to 4.
    EXPECT_EQ((Cost{{R::Gem, 3}, {R::Gold, 9}} * 0.5f),
              (Cost{{R::Gem, 2}, {R::Gold, 4}}));  // a temporary comes back changed
}

// Every entry of the left cost must pass against the right one, and a kind the right one lacks
// fails the test. So an empty left cost passes both ways, and a > b is not the same as b < a: the
// first two checks use the same pair and differ.
TEST(Cost, LessAndGreaterLookOnlyAtTheEntriesTheyName) {
    const Cost ten({R::Gold, 10});
    const Cost twentyAndGem{{R::Gold, 20}, {R::Gem, 5}};
    EXPECT_TRUE(ten < twentyAndGem);
    EXPECT_FALSE(twentyAndGem > ten) << "Gem is missing from the first";
    EXPECT_TRUE((Cost{{R::Gold, 20}, {R::Gem, 5}} > Cost{{R::Gem, 1}, {R::Gold, 10}}));
    EXPECT_FALSE(ten < Cost({R::Gold, 10})) << "strictly greater";
    EXPECT_TRUE(Cost() < ten);
    EXPECT_TRUE(Cost() > ten);
    EXPECT_FALSE(ten > Cost());
    EXPECT_FALSE(ten < Cost({R::Gem, 50}));
}

TEST(Cost, GetMaxValueOneResStartsFromGold) {
    EXPECT_EQ((Cost{{R::Gem, 3}, {R::Gold, 9}, {R::Scroll, 12}}).GetMaxValueOneRes(), 12.0f);
    EXPECT_EQ((Cost{{R::Gold, 9}, {R::Gem, 3}}).GetMaxValueOneRes(), 9.0f);
}

TEST(Cost, TheSharedEmptyCostIsOneEmptyObject) {
    EXPECT_TRUE(Cost::Empty().GetResources().Empty());
    // Addresses are compared, since two separate empty costs would have equal contents.
    EXPECT_EQ(&Cost::Empty(), &Cost::Empty());
}

TEST(Cost, PlainFormIsIconTagSpaceAndShortAmountPerEntry) {
    struct Case {
        Cost cost;
        const char* text;
    };
    // Entries follow each other without a separator. Long fractions are cut, not rounded: 45.4861
    // prints as 45.4, where rounding would give 45.5.
    const std::vector<Case> cases = {
        {Cost(), ""},
        {Cost({R::Gold, 100}), "<sprite=\"Gold\" index=0> 100"},
        {Cost{{R::Gem, 20}, {R::Gold, 20}},
         "<sprite=\"Gem\" index=0> 20<sprite=\"Gold\" index=0> 20"},
        {Cost{{R::Gold, 45.4861f}, {R::Scroll, 20}},
         "<sprite=\"Gold\" index=0> 45.4<sprite=\"Scroll\" index=0> 20"},
        {Cost({R::GoldKey, 1234}), "<sprite=\"GoldKey\" index=0> 1.23K"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.cost.ToString(), c.text);
}

class ColoredCostTest : public EconomyFixture {};

TEST_F(ColoredCostTest, ColoursEachEntryByWhatTheWalletHolds) {
    wallet.GetResource(R::Gold).SetAmount(50);
    wallet.GetResource(R::Scroll).SetAmount(30);
    // The first flag puts the held amount before the price, as in 50/100, and the second ends each
    // entry with a line break. Red means the wallet holds less than that entry asks.
    const Cost hundred({R::Gold, 100});
    EXPECT_EQ(hundred.ToColoredCost(wallet, true, false),
              "<sprite=\"Gold\" index=0> <color=#FF0000>50/100</color> ");
    EXPECT_EQ(hundred.ToColoredCost(wallet, false, true),
              "<sprite=\"Gold\" index=0> <color=#FF0000>100</color> \n");
    EXPECT_EQ(Cost({R::Gold, 50}).ToColoredCost(wallet, false, false),
              "<sprite=\"Gold\" index=0> <color=white>50</color> ")
        << "exactly the amount held is white";
    EXPECT_EQ((Cost{{R::Gold, 6.8f}, {R::Scroll, 40}}).ToColoredCost(wallet, true, true),
              "<sprite=\"Gold\" index=0> <color=white>50/6.8</color> \n"
              "<sprite=\"Scroll\" index=0> <color=#FF0000>30/40</color> \n");
    EXPECT_EQ(Cost().ToColoredCost(wallet, true, true), "");
}

}  // namespace
}  // namespace vm
