#pragma once
// The seven stats. The names build the store keys ("SpeedMoveLvl"), the localization keys
// ("Stat_title_SpeedMove") and the analytics property names, so they must never change.

#include "platform/content/EnumNames.h"

#include <array>
#include <cstdint>

namespace vm {

enum class StatType : int32_t {
    SpeedMove = 0,                // the hero's movement speed, before the Boots
    StartPower = 1,               // the hero's maximum hit points, before the Armor
    AddResForKillEnemy = 2,       // gold of a killed enemy, before the dungeon-level extra
    AddResForRoom = 3,            // gold of a completed room, before the dungeon-level extra
    ValueChest = 4,               // gold in a chest, before the dungeon-level extra
    ValueBonusPowerForKill = 5,   // the hero's attack, before the Sword
    ChanceBonusPowerForKill = 6,  // percent chance that a hit does double damage
};
VM_ENUM_NAMES(StatType, SpeedMove, StartPower, AddResForKillEnemy, AddResForRoom, ValueChest,
              ValueBonusPowerForKill, ChanceBonusPowerForKill);

inline constexpr std::array<StatType, 7> kStatTypes = {StatType::SpeedMove,
                                                       StatType::StartPower,
                                                       StatType::AddResForKillEnemy,
                                                       StatType::AddResForRoom,
                                                       StatType::ValueChest,
                                                       StatType::ValueBonusPowerForKill,
                                                       StatType::ChanceBonusPowerForKill};

}  // namespace vm
