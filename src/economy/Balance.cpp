/*
 * Works out stat values, enemy strength, rewards and prices, nearly all from a level alone. Curves
 * with a hand-set table ask TableRow first and fall back to a formula beyond it. Prices are built
 * by StatPrice, ItemPrice or SkillPrice, which decide the resources and their order in the Cost.
 * Nothing is remembered between calls, so the functions can be called in any order.
 */
#include "economy/Balance.h"

#include <array>
#include <cmath>
#include <cstddef>

// Every step below is a separate 32-bit float operation; the build has no fused multiply-add
// target, so products and sums round exactly as written.

namespace vm {
namespace {

// lvl^exponent as a 32-bit float (the power is taken in double and rounded once).
float Power(int32_t lvl, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(lvl), static_cast<double>(exponent)));
}

// The hand-set row for `lvl` (1-based), or nullptr past the table.
template <class T, std::size_t N>
const T* TableRow(const std::array<T, N>& table, int32_t lvl) {
    // The test for levels below 1 must come first, because a negative level cast to size_t would
    // become huge. Such levels also get nullptr, so the caller's formula handles them.
    if (lvl < 1 || static_cast<std::size_t>(lvl) > N) return nullptr;
    return &table[static_cast<std::size_t>(lvl - 1)];
}

// Gold-only stat price: the table first, otherwise M * lvl^E truncated to a whole number.
template <std::size_t N>
Cost StatPrice(const std::array<int32_t, N>& table, int32_t lvl, float exponent, float multiplier) {
    // The callers pass a temporary table that dies when their return statement ends, so the row's
    // value is copied into the Cost and the pointer is not kept.
    if (const int32_t* row = TableRow(table, lvl)) {
        return Cost({ResourceType::Gold, static_cast<float>(*row)});
    }
    // CostSpeedMove(6) is past its five rows: 6^2.1 is about 43.06, times 3 is about 129.19, so
    // the price is 129 Gold. The product must fit an int32_t for the cast below to be defined.
    const float product = multiplier * Power(lvl, exponent);
    return Cost({ResourceType::Gold, static_cast<float>(static_cast<int32_t>(product))});
}

// Equipment price: Gold = lvl^E * M with its fraction, then Scroll.
Cost ItemPrice(int32_t lvl, float exponent, float multiplier) {
    // The fraction stays: CostSword(2) is 8 * 6.8, about 54.4 Gold.
    const float gold = Power(lvl, exponent) * multiplier;
    // Levels 1 to 3 cost 10, 20 and 30 Scroll. Level 4 jumps to 60, and each level after it adds
    // 20: level 5 is 75 + 5 = 80.
    const int32_t scroll = lvl <= 3 ? lvl * 10 : lvl * 15 + (lvl - 4) * 5;
    return Cost{{ResourceType::Gold, gold}, {ResourceType::Scroll, static_cast<float>(scroll)}};
}

Cost SkillPrice(int32_t lvl) {
    const float amount = static_cast<float>(lvl);
    return Cost{{ResourceType::Gem, amount}, {ResourceType::Gold, amount}};
}

constexpr std::array<int32_t, 15> kEnemyHp = {4,  6,  12, 24, 32, 40, 48, 55,
                                              57, 60, 64, 65, 70, 72, 75};
// Attack does not rise at every step: level 3 has 5 and level 4 has 4, so callers must not assume
// a higher level hits harder.
constexpr std::array<int32_t, 15> kEnemyAttack = {3, 3, 5, 4, 5, 5, 6, 7, 7, 8, 10, 10, 11, 10, 11};

}  // namespace

// ---- stat values

float Balance::GetSpeedMove(int32_t lvl) {
    static constexpr std::array<float, 3> table = {5.85f, 6.318f, 6.435f};
    if (const float* row = TableRow(table, lvl)) return *row;
    // Level 4, the first past the table, gives 6 * 0.1755 + 5.85, about 6.9.
    return static_cast<float>(lvl + 2) * 0.17549999f + 5.85f;
}

float Balance::GetStartPower(int32_t lvl) {
    static constexpr std::array<float, 3> table = {20.0f, 25.0f, 40.0f};
    if (const float* row = TableRow(table, lvl)) return *row;
    return static_cast<float>(lvl) * 15.0f;
}

float Balance::GetResForKillEnemy(int32_t lvl) {
    return static_cast<float>(2 * lvl - 2 + 5);
}

float Balance::GetResForRoom(int32_t lvl) {
    static constexpr std::array<float, 2> table = {4.0f, 7.0f};
    if (const float* row = TableRow(table, lvl)) return *row;
    // Level 3 gives 13, after the table's 4 and 7.
    return static_cast<float>(lvl) * 3.0f + 4.0f;
}

float Balance::GetValueChest(int32_t lvl) {
    return static_cast<float>(lvl - 1) * 10.0f + 15.0f;
}

float Balance::GetValueBonusPowerForKill(int32_t lvl) {
    return static_cast<float>(2 * lvl);
}

float Balance::GetChanceBonusPowerForKill(int32_t lvl) {
    return lvl == 1 ? 0.0f : static_cast<float>(lvl);
}

// ---- stat prices

Cost Balance::CostSpeedMove(int32_t lvl) {
    // The last two arguments are the exponent and then the multiplier; swapping them still
    // compiles but changes every price past the table.
    return StatPrice(std::array<int32_t, 5>{10, 20, 40, 70, 100}, lvl, 2.1f, 3.0f);
}
Cost Balance::CostStartPower(int32_t lvl) {
    return StatPrice(std::array<int32_t, 7>{10, 15, 25, 45, 70, 115, 180}, lvl, 2.2f, 2.6f);
}
Cost Balance::CostResForKillEnemy(int32_t lvl) {
    return StatPrice(std::array<int32_t, 5>{10, 25, 45, 65, 90}, lvl, 2.5f, 2.0f);
}
Cost Balance::CostResForRoom(int32_t lvl) {
    return StatPrice(std::array<int32_t, 5>{10, 20, 40, 65, 95}, lvl, 2.4f, 2.5f);
}
Cost Balance::CostValueChest(int32_t lvl) {
    return StatPrice(std::array<int32_t, 5>{15, 25, 40, 60, 85}, lvl, 2.4f, 2.4f);
}
Cost Balance::CostValueBonusPowerForKill(int32_t lvl) {
    return StatPrice(std::array<int32_t, 6>{15, 20, 35, 50, 95, 140}, lvl, 2.2f, 2.5f);
}
Cost Balance::CostChanceBonusPowerForKill(int32_t lvl) {
    return StatPrice(std::array<int32_t, 5>{10, 15, 20, 50, 90}, lvl, 2.2f, 2.4f);
}

// ---- equipment

float Balance::GetValueBoots(int32_t lvl) {
    if (lvl == 1) return 0.0f;
    if (lvl == 2) return 0.24999999f;
    // Level 3 gives 5 * 0.15, about 0.75, following 0 and 0.25 for the first two levels.
    return static_cast<float>(lvl + 2) * 0.14999999f + 0.0f;
}

float Balance::GetValueSword(int32_t lvl) {
    return static_cast<float>(2 * lvl);
}

float Balance::GetValueArmor(int32_t lvl) {
    return static_cast<float>(lvl) * 15.0f;
}

Cost Balance::CostBoots(int32_t lvl) {
    return ItemPrice(lvl, 2.7f, 7.0f);
}
Cost Balance::CostSword(int32_t lvl) {
    return ItemPrice(lvl, 3.0f, 6.8f);
}
Cost Balance::CostArmor(int32_t lvl) {
    return ItemPrice(lvl, 2.95f, 6.7f);
}

// ---- skills

float Balance::GetValueSplash(int32_t lvl) {
    return static_cast<float>(lvl + 8);
}

float Balance::GetValueBerserk(int32_t lvl) {
    // Integer division makes steps, and truncation toward zero widens the one around level 4:
    // levels 1 and 2 give 1, levels 3 to 5 give 2, level 6 gives 3.
    return static_cast<float>((lvl - 4) / 2 + 2);
}

float Balance::GetValueEarthquake(int32_t lvl) {
    // Levels 8 to 12 all give 1, because -2 / 3 and 2 / 3 both truncate to 0; level 13 gives 2.
    // Below level 8 the result is 0 or negative.
    return static_cast<float>((lvl - 10) / 3 + 1);
}

float Balance::GetValueSpeedAttackForBerserk(int32_t lvl) {
    return static_cast<float>(lvl) * 0.4f + 1.3f;
}

Cost Balance::CostSplash(int32_t lvl) {
    return SkillPrice(lvl);
}
Cost Balance::CostBerserk(int32_t lvl) {
    return SkillPrice(lvl);
}
Cost Balance::CostEarthquake(int32_t lvl) {
    return SkillPrice(lvl);
}

// ---- enemies

int32_t Balance::GetEnemyHp(int32_t lvl) {
    if (const int32_t* row = TableRow(kEnemyHp, lvl)) return *row;
    return 2 * lvl + 46;
}

int32_t Balance::GetEnemyAttack(int32_t lvl) {
    if (const int32_t* row = TableRow(kEnemyAttack, lvl)) return *row;
    // Adds one point every three levels: level 16 gives 5 + 7 = 12 and level 18 gives 13.
    return lvl / 3 + 7;
}

// ---- dungeon-level gold

int32_t Balance::AdditiveChestGold(int32_t lvlDung) {
    return lvlDung == 1 ? 0 : 3 * lvlDung - 3;
}
int32_t Balance::AdditiveEnemyGold(int32_t lvlDung) {
    // The division keeps the bonus at 0 until level 3, which gives 1.
    return lvlDung == 1 ? 0 : lvlDung / 3;
}
int32_t Balance::AdditiveRoomGold(int32_t lvlDung) {
    return lvlDung == 1 ? 0 : lvlDung / 2;
}

float Balance::TrapDamage(ObstacleType /*obstacleType*/) {
    // The same share for every obstacle type; the argument is not used.
    return 0.2f;
}

}  // namespace vm
