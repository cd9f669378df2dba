#pragma once
// The physics layers the game uses by number: walls and floor, room volumes, trap volumes, the
// hero, doors, enemies. Every test for the hero compares the other collider's layer with
// kHeroLayer.

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

#include <cstdint>

namespace vm {

inline constexpr int kWallLayer = 0;
inline constexpr int kRoomTriggerLayer = 1;  // room volumes: not walls, not the hero
// Trap volumes: not walls (an arrow flies through a working trap), not room volumes.
inline constexpr int kTrapLayer = 2;
inline constexpr int kHeroLayer = 3;
inline constexpr int kDoorLayer = 6;
inline constexpr uint32_t kDoorMask = 1u << kDoorLayer;

// Whether `other` is the hero's collider (its object is on the hero's layer).
inline bool IsHero(const Collider& other) {
    return other.gameObject().layer() == kHeroLayer;
}

}  // namespace vm
