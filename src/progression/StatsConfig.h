#pragma once
// StatsConfig: the stats asset, one Stat per kind (content/config/statsConfig.json).
// Every walk over the stats follows the map's order.
//
// Other Parts read stat values through GameDataCenter::Instance()->statsConfig.

#include "platform/content/ContentFile.h"
#include "platform/content/SerializedDictionary.h"
#include "progression/Stat.h"

#include <memory>
#include <string_view>

namespace vm {

using Stats = SerializedDictionary<StatType, std::shared_ptr<Stat>>;

class StatsConfig {
  public:
    // Binds every stat to its level and formulas; run once, when the game data center is made.
    void InitStats();

    // The stat of that kind (the asset holds all seven).
    Stat& GetStat(StatType statType) const;
    int32_t GetLvlStat(StatType t) const { return GetStat(t).GetLvlStat(); }
    bool CheckMaxLvlStat(StatType t) const { return GetStat(t).CheckMaxLvlStat(); }
    bool CheckCanUpgrade(StatType t) const { return GetStat(t).CheckCanUpgrade(); }
    void TryUpgradeStat(StatType t) const { GetStat(t).TryUpgradeStat(); }
    float GetCurrentValueStat(StatType t) const { return GetStat(t).GetCurrentValueStat(); }
    float GetNextValueStat(StatType t) const { return GetStat(t).GetNextValueStat(); }
    Cost GetCurrentCost(StatType t) const { return GetStat(t).GetCurrentCost(); }

    // The stats tab badge: from dungeon level 4, some unlocked stat below its maximum whose
    // price is covered.
    bool CheckMensen() const;
    // The stats tab pulse: some unlocked stat below its maximum whose price is covered, at any
    // dungeon level.
    bool CheckMensenForScaleTutor() const;

    Stats stats;
};

// Reads the stats asset; errors name the file and the field.
[[nodiscard]] Result<std::shared_ptr<StatsConfig>> LoadStatsConfig(
    std::string_view path = "config/statsConfig.json",
    const ContentRoot& root = ContentRoot::Global());

template <>
struct ContentObject<std::shared_ptr<Stat>> {
    static void Read(ContentReader& r, std::shared_ptr<Stat>& stat);
};
template <>
struct ContentObject<StatsConfig> {
    static void Read(ContentReader& r, StatsConfig& config);
};

}  // namespace vm
