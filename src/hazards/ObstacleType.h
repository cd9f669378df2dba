#pragma once
// The kinds of trap.

#include <cstdint>

namespace vm {

enum class ObstacleType : int32_t { Spike = 0, Ground_Saw = 1, Double_Saw = 2, Hammer = 3 };

}  // namespace vm
