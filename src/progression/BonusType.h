#pragma once
// The kinds of bonus pickups a run can offer. Gold pays at once; the others are timed (Spear
// until thrown) and show a slot in the bonus panel.

#include "platform/content/EnumNames.h"

#include <array>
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
VM_ENUM_NAMES(BonusType, Gold, Spear, Flash, Power, Midas, ChanceBonus);

inline constexpr std::array<BonusType, 6> kBonusTypes = {BonusType::Gold,  BonusType::Spear,
                                                         BonusType::Flash, BonusType::Power,
                                                         BonusType::Midas, BonusType::ChanceBonus};

}  // namespace vm
