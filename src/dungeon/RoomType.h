#pragma once
// The kind of a room module, set on each module of the themed module sets.

#include "platform/content/EnumNames.h"

#include <cstdint>

namespace vm {

enum class RoomType : int32_t {
    SpawnRoom = 0,      // the hero starts here; exactly one per dungeon
    FinishRoom = 1,     // holds the level's finish
    SimpleRoom = 2,     // a fighting room
    Corridor = 3,       // a passage: no reward, never a respawn point, not counted as a room
    TrapRoom = 4,       // traps only
    ChestRoom = 5,      // counted by the chest counters
    TrapWithEnemy = 6,  // traps and enemies
};
VM_ENUM_NAMES(RoomType, SpawnRoom, FinishRoom, SimpleRoom, Corridor, TrapRoom, ChestRoom,
              TrapWithEnemy);

}  // namespace vm
