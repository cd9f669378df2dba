/*
 * Loads the stats asset and connects each stat to its balance formulas. Reading fills in the kinds
 * and level limits, and InitStats then adds the value and cost functions, so it must run before a
 * stat is asked for its value or price. The two badge checks scan the same map for a stat the
 * player can upgrade now.
 */
#include "progression/StatsConfig.h"

#include "core/ConfigLoading.h"
#include "economy/Balance.h"
#include "platform/engine/Assert.h"

namespace vm {

void StatsConfig::InitStats() {
    // Pairs a kind with two plain functions of the level, so the table below can be a compile-time
    // constant.
    struct Binding {
        StatType type;
        float (*value)(int32_t);
        Cost (*cost)(int32_t);
    };
    static constexpr Binding bindings[] = {
        {StatType::SpeedMove, Balance::GetSpeedMove, Balance::CostSpeedMove},
        {StatType::StartPower, Balance::GetStartPower, Balance::CostStartPower},
        {StatType::AddResForKillEnemy, Balance::GetResForKillEnemy, Balance::CostResForKillEnemy},
        {StatType::AddResForRoom, Balance::GetResForRoom, Balance::CostResForRoom},
        {StatType::ValueChest, Balance::GetValueChest, Balance::CostValueChest},
        {StatType::ValueBonusPowerForKill, Balance::GetValueBonusPowerForKill,
         Balance::CostValueBonusPowerForKill},
        {StatType::ChanceBonusPowerForKill, Balance::GetChanceBonusPowerForKill,
         Balance::CostChanceBonusPowerForKill},
    };
    // GetStat asserts that the stat exists, so the asset has to contain every kind in this table.
    for (const Binding& b : bindings) GetStat(b.type).InitStat(b.value, b.cost);
}

// The config is const here but the stat is not: the map holds shared pointers, and callers upgrade
// the stat through this reference.
Stat& StatsConfig::GetStat(StatType statType) const {
    const std::shared_ptr<Stat>* stat = stats.Find(statType);
    VM_ASSERT(stat && *stat);
    return **stat;
}

bool StatsConfig::CheckMensen() const {
    const int32_t opened = MaxOpenedLevel();
    // Below level 4 the badge stays dark even when a stat could be bought.
    if (opened < 4) return false;
    for (const auto& [type, stat] : stats) {
        // A stat at its maximum cannot be upgraded, so it does not light the badge.
        if (opened >= stat->unlockLvl && stat->CheckCanUpgrade() && !stat->CheckMaxLvlStat())
            return true;
    }
    return false;
}

// The same test without the level 4 threshold: at level 3 with an affordable, unlocked stat this
// gives true while CheckMensen gives false.
bool StatsConfig::CheckMensenForScaleTutor() const {
    const int32_t opened = MaxOpenedLevel();
    for (const auto& [type, stat] : stats) {
        // As for the badge: a stat at its maximum has nothing to offer, however rich the player.
        if (opened >= stat->unlockLvl && stat->CheckCanUpgrade() && !stat->CheckMaxLvlStat())
            return true;
    }
    return false;
}

void ContentObject<std::shared_ptr<Stat>>::Read(ContentReader& r, std::shared_ptr<Stat>& stat) {
    // A stat that already exists is filled in place, so other holders of the pointer see the
    // values read.
    if (!stat) stat = std::make_shared<Stat>();
    r.Read("statType", stat->statType);
    ReadLevel(r, "maxLvl", stat->maxLvl);
    ReadLevel(r, "unlockLvl", stat->unlockLvl);
    ReadLevel(r, "showlvl", stat->showlvl);
}

void ContentObject<StatsConfig>::Read(ContentReader& r, StatsConfig& config) {
    // If the list cannot be read, there is nothing to check for completeness.
    if (!r.Read("stats", config.stats)) return;
    CheckEveryKind(r, "stats", config.stats, kStatTypes, [](const Stat& s) { return s.statType; });
}

Result<std::shared_ptr<StatsConfig>> LoadStatsConfig(std::string_view path,
                                                     const ContentRoot& root) {
    return LoadSharedContent<StatsConfig>(path, root);
}

}  // namespace vm
