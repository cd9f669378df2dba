/*
 * Pins the game's balance curves to fixed figures: hero stats, equipment, skills, enemies, extra
 * gold and traps, with the prices that go with them. Two helpers walk a list of expected values
 * level by level, one comparing floats exactly and the other comparing printed digits. Prices are
 * compared as whole Cost objects where they are whole numbers, and by printed digits where they
 * keep a fraction. Several curves use table rows for the first levels and a formula after them, so
 * many checks sit on both sides of that change. The exact comparisons make even a change in the
 * order of float operations show up as a failure.
 */
#include "economy/Balance.h"
#include "hazards/ObstacleType.h"

#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace vm {
namespace {

using R = ResourceType;
using ValueFn = std::function<float(int32_t)>;
using CostFn = std::function<Cost(int32_t)>;

// Exact float equality: the curves must reproduce the tables to the float.
void ExpectRow(const char* name, const ValueFn& fn, const std::vector<float>& expected,
               int firstLevel = 1) {
    // The position in the list gives the level: entry 0 belongs to firstLevel, entry 1 to the
    // next, so a row cannot skip a level.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int lvl = firstLevel + static_cast<int>(i);
        EXPECT_EQ(fn(lvl), expected[i]) << name << " at level " << lvl;
    }
}

// The worked figures of fractional curves are their seven-significant-digit texts.
void ExpectTexts(const char* name, const ValueFn& fn, const std::vector<const char*>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int lvl = 1 + static_cast<int>(i);
        // Seven digits hide an error in the last bit: 7.42949963 prints as 7.4295. Where that bit
        // matters, the caller adds an exact check of its own.
        EXPECT_EQ(NumberText::General(fn(lvl), 7), expected[i]) << name << " at level " << lvl;
    }
}

TEST(Balance, StatValuesMatchTheTableForLevelsOneToTen) {
    ExpectTexts("SpeedMove", Balance::GetSpeedMove,
                {"5.85", "6.318", "6.435", "6.903", "7.0785", "7.254", "7.4295", "7.605", "7.7805",
                 "7.956"});
    // 32-bit arithmetic throughout: the formula's own floats, not the nearest to the texts.
    EXPECT_EQ(Balance::GetSpeedMove(7), 7.42949963f);
    // These literals lie just under 7.43 and 7.605 in their printed form, so computing in double
    // and rounding at the end could give a neighbouring float and fail here.
    EXPECT_EQ(Balance::GetSpeedMove(8), 7.60499954f);
    EXPECT_EQ(Balance::GetSpeedMove(1), 5.85f);
    ExpectRow("StartPower", Balance::GetStartPower, {20, 25, 40, 60, 75, 90, 105, 120, 135, 150});
    ExpectRow("AddResForKillEnemy", Balance::GetResForKillEnemy,
              {5, 7, 9, 11, 13, 15, 17, 19, 21, 23});
    ExpectRow("AddResForRoom", Balance::GetResForRoom, {4, 7, 13, 16, 19, 22, 25, 28, 31, 34});
    ExpectRow("ValueChest", Balance::GetValueChest, {15, 25, 35, 45, 55, 65, 75, 85, 95, 105});
    ExpectRow("ValueBonusPowerForKill", Balance::GetValueBonusPowerForKill,
              {2, 4, 6, 8, 10, 12, 14, 16, 18, 20});
    ExpectRow("ChanceBonusPowerForKill", Balance::GetChanceBonusPowerForKill,
              {0, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

TEST(Balance, TableRowsReplaceTheFormulaOutright) {
    EXPECT_EQ(Balance::GetSpeedMove(3), 6.435f);
    // The factor is the level plus two, so level 7 gives 9 * 0.1755 + 5.85 = 7.4295, which is the
    // expected value there. At level 3 the table's 6.435 has to win over the formula.
    EXPECT_NE(Balance::GetSpeedMove(3), 5.0f * 0.17549999f + 5.85f);  // the formula's 6.7275
    EXPECT_EQ(Balance::GetSpeedMove(4), 6.903f);
    // From level 3 on this curve rises by 3 per level. Carried back, that line would give 10 at
    // level 2, but the table says 7, so the step from 7 to 13 is intended.
    EXPECT_EQ(Balance::GetResForRoom(2), 7.0f);
    EXPECT_EQ(Balance::GetResForRoom(3), 13.0f);
    EXPECT_EQ(Balance::CostSpeedMove(5)[R::Gold], 100.0f);  // the formula would give 88
}

struct StatPriceRow {
    const char* name;
    CostFn fn;
    std::vector<float> table;     // levels 1..n
    std::array<float, 8> worked;  // levels 6, 7, 8, 9, 10, 12, 15, 20
};

TEST(Balance, StatPricesAreGoldOnlyAndMatchTablesAndWorkedValues) {
    const std::vector<StatPriceRow> rows = {
        {"CostSpeedMove",
         Balance::CostSpeedMove,
         {10, 20, 40, 70, 100},
         {129, 178, 236, 302, 377, 553, 884, 1619}},
        {"CostStartPower",
         Balance::CostStartPower,
         {10, 15, 25, 45, 70, 115, 180},
         {115, 180, 252, 326, 412, 615, 1005, 1893}},
        {"CostResForKillEnemy",
         Balance::CostResForKillEnemy,
         {10, 25, 45, 65, 90},
         {176, 259, 362, 486, 632, 997, 1742, 3577}},
        {"CostResForRoom",
         Balance::CostResForRoom,
         {10, 20, 40, 65, 95},
         {184, 266, 367, 487, 627, 972, 1661, 3314}},
        {"CostValueChest",
         Balance::CostValueChest,
         {15, 25, 40, 60, 85},
         {176, 256, 352, 468, 602, 933, 1595, 3181}},
        {"CostValueBonusPowerForKill",
         Balance::CostValueBonusPowerForKill,
         {15, 20, 35, 50, 95, 140},
         {140, 180, 242, 314, 396, 591, 966, 1820}},
        {"CostChanceBonusPowerForKill",
         Balance::CostChanceBonusPowerForKill,
         {10, 15, 20, 50, 90},
         {123, 173, 232, 301, 380, 568, 928, 1747}},
    };
    // Must stay in step with the order of the worked array: entry i of a row is the price at entry
    // i here. Tables that reach level 6 or 7 overlap these levels, and both lists must then agree,
    // as with 115 and 180 for CostStartPower.
    const std::array<int, 8> workedLevels = {6, 7, 8, 9, 10, 12, 15, 20};
    for (const StatPriceRow& row : rows) {
        for (std::size_t i = 0; i < row.table.size(); ++i) {
            const Cost cost = row.fn(static_cast<int32_t>(i + 1));
            // Compares the whole Cost instead of its gold alone, so a price that also asked for
            // another resource would fail.
            EXPECT_EQ(cost, Cost({R::Gold, row.table[i]})) << row.name << " at level " << i + 1;
        }
        for (std::size_t i = 0; i < workedLevels.size(); ++i) {
            const Cost cost = row.fn(workedLevels[i]);
            EXPECT_EQ(cost, Cost({R::Gold, row.worked[i]}))
                << row.name << " at level " << workedLevels[i];
        }
    }
}

TEST(Balance, StatPricesKeepExactPowersWhole) {
    // The worked prices of this curve fit twice the level to the power 2.5, cut down to a whole
    // number. Level 9 gives exactly 2 * 243 = 486 and level 16 gives 2 * 1024 = 2048. A power that
    // came out a hair too low would be cut to 485 or 2047.
    EXPECT_EQ(Balance::CostResForKillEnemy(9)[R::Gold], 486.0f);
    EXPECT_EQ(Balance::CostResForKillEnemy(16)[R::Gold], 2048.0f);
    // Level 7 is the last table row of this price and level 8 the first value beyond it. The next
    // pair does the same for a table that ends at level 6.
    EXPECT_EQ(Balance::CostStartPower(7)[R::Gold], 180.0f);
    EXPECT_EQ(Balance::CostStartPower(8)[R::Gold], 252.0f);
    EXPECT_EQ(Balance::CostValueBonusPowerForKill(6)[R::Gold], 140.0f);
    EXPECT_EQ(Balance::CostValueBonusPowerForKill(7)[R::Gold], 180.0f);
}

TEST(Balance, PricesAreNewObjectsOnEveryCall) {
    Cost first = Balance::CostSpeedMove(1);
    // Whatever this does to the returned Cost must stay there. If the function handed out a shared
    // object, the next call could return 20 instead of 10.
    first * 2.0f;
    EXPECT_EQ(Balance::CostSpeedMove(1)[R::Gold], 10.0f);
}

TEST(Balance, EquipmentValues) {
    ExpectRow("Boots", Balance::GetValueBoots,
              {0.0f, 0.24999999f, 0.74999994f, 0.9f, 1.05f, 1.1999999f});
    // Proves that the literal in the row above is a float of its own, the one directly below 0.25.
    // Had it rounded to 0.25, the exact comparison could not tell the two apart.
    EXPECT_EQ(0.24999999f, std::nextafter(0.25f, 0.0f));
    ExpectRow("Sword", Balance::GetValueSword, {2, 4, 6, 8, 10});
    EXPECT_EQ(Balance::GetValueSword(10), 20.0f);
    ExpectRow("Armor", Balance::GetValueArmor, {15, 30, 45});
}

TEST(Balance, EquipmentPricesAreGoldWithItsFractionThenScroll) {
    struct Case {
        const char* name;
        CostFn fn;
        std::array<const char*, 6> gold;  // levels 1, 2, 3, 4, 5, 10; six digits
    };
    // The levels, the scroll amounts and each gold list are read with the same index, so an entry
    // added to one has to be added to all. The sword shows the curve plainly: 6.8 times the level
    // cubed, so level 5 costs 6.8 * 125 = 850.
    const std::array<int, 6> levels = {1, 2, 3, 4, 5, 10};
    const std::array<float, 6> scroll = {10, 20, 30, 60, 80, 180};
    const std::vector<Case> cases = {
        {"CostBoots",
         Balance::CostBoots,
         {"7", "45.4861", "135.933", "295.57", "539.905", "3508.31"}},
        {"CostSword", Balance::CostSword, {"6.8", "54.4", "183.6", "435.2", "850", "6800"}},
        {"CostArmor",
         Balance::CostArmor,
         {"6.7", "51.7742", "171.231", "400.085", "772.745", "5971.38"}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const Cost cost = c.fn(levels[i]);
            const auto& entries = cost.GetResources();
            // The count rules out a third resource, and the first entry fixes the order, which
            // comparing the amounts by resource would not reveal.
            ASSERT_EQ(entries.Count(), 2u);
            EXPECT_EQ(entries.begin()->first, R::Gold) << "Gold comes first";
            EXPECT_EQ(NumberText::General(cost[R::Gold], 6), c.gold[i])
                << c.name << " at level " << levels[i];
            EXPECT_EQ(cost[R::Scroll], scroll[i]) << c.name << " at level " << levels[i];
        }
    }
    // Stat prices are whole numbers, but equipment prices are not rounded: level 2 stays at about
    // 45.4861.
    EXPECT_NE(Balance::CostBoots(2)[R::Gold], 45.0f);  // keeps its fraction
    EXPECT_EQ(Balance::CostSword(1), (Cost{{R::Gold, 6.8f}, {R::Scroll, 10}}));
}

TEST(Balance, SkillValuesTruncateTheirDivisionsTowardZero) {
    // From level 4 the checked values are half the level with the remainder dropped, so 5 gives 2
    // and 7 gives 3. Levels 1 and 3 are one higher than that rule would make them.
    ExpectRow("Berserk", Balance::GetValueBerserk, {1, 1, 2, 2, 2, 3, 3, 4});
    EXPECT_EQ(Balance::GetValueBerserk(30), 15.0f);
    // The low levels are negative, where the direction of rounding matters: -3 / 2 is -1 when cut
    // toward zero but -2 when rounded down. Changing the kind of division would shift these
    // entries.
    ExpectRow("Earthquake", Balance::GetValueEarthquake,
              {-2, -1, -1, -1, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2});
    EXPECT_EQ(Balance::GetValueEarthquake(30), 7.0f);
    EXPECT_EQ(Balance::GetValueSplash(1), 9.0f);
    EXPECT_EQ(Balance::GetValueSplash(30), 38.0f);
    EXPECT_EQ(NumberText::General(Balance::GetValueSpeedAttackForBerserk(1), 7), "1.7");
    // The nearest float to 1.7 is slightly above it, while the float sum ends slightly below. Both
    // print as 1.7, so only this exact check notices a sum replaced by a constant.
    EXPECT_EQ(Balance::GetValueSpeedAttackForBerserk(1), 1.69999993f);  // 0.4f + 1.3f in float
    EXPECT_EQ(Balance::GetValueSpeedAttackForBerserk(2), 2.1f);
}

TEST(Balance, SkillPricesAreLevelGemThenLevelGold) {
    for (const CostFn& fn : {CostFn(Balance::CostSplash), CostFn(Balance::CostBerserk),
                             CostFn(Balance::CostEarthquake)}) {
        const Cost cost = fn(7);
        EXPECT_EQ(cost, (Cost{{R::Gem, 7}, {R::Gold, 7}}));
        // Gems lead here, whereas equipment prices start with gold, so the order of the entries is
        // part of each price and not a general sorting.
        EXPECT_EQ(cost.GetResources().begin()->first, R::Gem);
    }
}

TEST(Balance, EnemyHitPointsAndAttack) {
    const std::vector<int> hp = {4, 6, 12, 24, 32, 40, 48, 55, 57, 60, 64, 65, 70, 72, 75};
    // The attack row is not steadily rising: it falls from 5 to 4 at level 4 and from 11 to 10 at
    // level 14. These dips are expected values and must not be smoothed out.
    const std::vector<int> attack = {3, 3, 5, 4, 5, 5, 6, 7, 7, 8, 10, 10, 11, 10, 11};
    for (int lvl = 1; lvl <= 15; ++lvl) {
        EXPECT_EQ(Balance::GetEnemyHp(lvl), hp[static_cast<std::size_t>(lvl - 1)]) << lvl;
        EXPECT_EQ(Balance::GetEnemyAttack(lvl), attack[static_cast<std::size_t>(lvl - 1)]) << lvl;
    }
    // Each triple is level, hit points, attack, for levels past the lists above. Hit points here
    // gain 2 per level: 78 at 16, 86 at 20, 106 at 30. The same line would give 76 at level 15,
    // where the list has 75.
    for (auto [lvl, h, a] :
         {std::array{16, 78, 12}, std::array{20, 86, 13}, std::array{30, 106, 17}}) {
        EXPECT_EQ(Balance::GetEnemyHp(lvl), h) << lvl;
        EXPECT_EQ(Balance::GetEnemyAttack(lvl), a) << lvl;
    }
}

TEST(Balance, DeeperLevelsAddGoldButLevelOneAddsNone) {
    EXPECT_EQ(Balance::AdditiveChestGold(1), 0);
    EXPECT_EQ(Balance::AdditiveEnemyGold(1), 0);
    EXPECT_EQ(Balance::AdditiveRoomGold(1), 0);
    // The figures fit simple whole-number rules: chests add 3 for each level above the first, so
    // level 30 gives 3 * 29 = 87. Enemies add a third of the level and rooms half of it,
    // remainders dropped, which is why level 2 adds 0 and 1.
    EXPECT_EQ(Balance::AdditiveChestGold(2), 3);
    EXPECT_EQ(Balance::AdditiveEnemyGold(2), 0);
    EXPECT_EQ(Balance::AdditiveRoomGold(2), 1);
    EXPECT_EQ(Balance::AdditiveChestGold(30), 87);
    EXPECT_EQ(Balance::AdditiveEnemyGold(30), 10);
    EXPECT_EQ(Balance::AdditiveRoomGold(30), 15);
}

TEST(Balance, TrapsTakeAFifthForEveryKind) {
    // The kinds are listed by hand, so a new kind of obstacle is not covered until it is added
    // here.
    for (ObstacleType t : {ObstacleType::Spike, ObstacleType::Ground_Saw, ObstacleType::Double_Saw,
                           ObstacleType::Hammer})
        EXPECT_EQ(Balance::TrapDamage(t), 0.2f);
}

TEST(Balance, SkillDurations) {
    EXPECT_EQ(Balance::durationBerserk, 10.0f);
    EXPECT_EQ(Balance::durationEarthquake, 10.0f);
}

}  // namespace
}  // namespace vm
