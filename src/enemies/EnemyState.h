#pragma once
// The states of an enemy's machine. Cast is the boss's only: a super attack is running.

#include "platform/content/EnumNames.h"

#include <cstdint>

namespace vm {

enum class EnemyState : int32_t {
    Patrol = 0,        // walking to a patrol point
    MoveToSpawn = 1,   // walking back after the hero left the room or died
    MoveToPlayer = 2,  // chasing
    Attack = 3,        // in reach, the attack animation runs
    Idle = 4,          // resting at a patrol point
    Cast = 5,          // the boss's super attack runs
};
VM_ENUM_NAMES(EnemyState, Patrol, MoveToSpawn, MoveToPlayer, Attack, Idle, Cast);

}  // namespace vm
