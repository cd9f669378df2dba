#pragma once
// The kinds of bonus pickups a run can offer.

#include <cstdint>

namespace vm {

enum class BonusType : int32_t {
    Gold = 0,
    Spear = 1,
    Flash = 2,
    Power = 3,
    Midas = 4,
    ChanceBonus = 5,
};

}  // namespace vm
