#pragma once
// The enemy kinds; each enemy template stores its own kind.

#include "platform/content/EnumNames.h"

#include <cstdint>

namespace vm {

enum class EnemyType : int32_t {
    OrcArcher = 0,
    OrcPeon = 1,
    OrcShaman = 2,
    OrcWarrior = 3,
    OrcBoss = 4,
};
VM_ENUM_NAMES(EnemyType, OrcArcher, OrcPeon, OrcShaman, OrcWarrior, OrcBoss);

}  // namespace vm
