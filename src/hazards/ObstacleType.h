#pragma once
// The kinds of trap.

#include "platform/content/EnumNames.h"

#include <cstdint>

namespace vm {

enum class ObstacleType : int32_t { Spike = 0, Ground_Saw = 1, Double_Saw = 2, Hammer = 3 };
VM_ENUM_NAMES(ObstacleType, Spike, Ground_Saw, Double_Saw, Hammer);

}  // namespace vm
