#pragma once
// Short reads of the game data center's current values, for gameplay code that must also run
// without one (tools, tests): each gives a neutral value when the data is not there.

#include "platform/engine/Math.h"

namespace vm {

enum class StatType : int32_t;
enum class ItemInventoryType : int32_t;
enum class ActiveSkillType : int32_t;

// The stat's value at its current level; 0 without a data center.
float CurrentStatValue(StatType type);
// The equipment item's value at its current level; 0 without a data center.
float CurrentEquipValue(ItemInventoryType type);
// The skill's value and level; 0 and 1 without a data center.
float CurrentSkillValue(ActiveSkillType type);
int CurrentSkillLevel(ActiveSkillType type);
// A turn about the up axis by a whole number of degrees drawn from [0, 360).
Quat RandomYaw();

}  // namespace vm
