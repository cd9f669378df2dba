/*
 * Each query looks up the data center on every call and falls back when either the center or the
 * asset it needs is empty. Nothing is cached, so a value follows the current level and calls made
 * before the center registers are still answered.
 */
#include "core/GameDataQueries.h"

#include "core/GameDataCenter.h"
#include "platform/engine/Random.h"
#include "progression/ActiveSkillData.h"
#include "progression/InventoryData.h"
#include "progression/StatsConfig.h"

namespace vm {

float CurrentStatValue(StatType type) {
    GameDataCenter* data = GameDataCenter::Instance();
    return data && data->statsConfig ? data->statsConfig->GetCurrentValueStat(type) : 0.0f;
}

float CurrentEquipValue(ItemInventoryType type) {
    GameDataCenter* data = GameDataCenter::Instance();
    return data && data->inventoryData ? data->inventoryData->GetCurrentValueEquipItem(type) : 0.0f;
}

float CurrentSkillValue(ActiveSkillType type) {
    GameDataCenter* data = GameDataCenter::Instance();
    return data && data->skillData ? data->skillData->GetCurrentValueSkill(type) : 0.0f;
}

// The fallback is 1, not 0 as for the values.
int CurrentSkillLevel(ActiveSkillType type) {
    GameDataCenter* data = GameDataCenter::Instance();
    return data && data->skillData ? data->skillData->GetLvlSkill(type) : 1;
}

// Integer bounds give whole degrees, with 360 itself left out.
Quat RandomYaw() {
    return QuatFromEuler({0.0f, float(Random::Range(0, 360)), 0.0f});
}

}  // namespace vm
