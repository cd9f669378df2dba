#pragma once
// Enemy: the base of every enemy in the dungeon (only what the dungeon manager reads is
// declared here yet; the enemy base completes it).

#include "platform/engine/Component.h"

namespace vm {

class Enemy : public Component {
  public:
    float attack = 0.0f;  // damage dealt per attack
    bool isDeath = false;
};

}  // namespace vm
