#pragma once
// The state of a quest row, shared by the daily quests and the partner-game quests.

#include "platform/content/EnumNames.h"

#include <cstdint>

namespace vm {

enum class StateQuest : int32_t { Claimed = 0, Active = 1, Complete = 2 };
VM_ENUM_NAMES(StateQuest, Claimed, Active, Complete);

}  // namespace vm
