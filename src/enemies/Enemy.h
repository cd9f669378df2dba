#pragma once
// Enemy: the base of every enemy in the dungeon (only what the dungeon reads and calls is
// declared here yet; the enemy base completes it).

#include "enemies/EnemyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace vm {

class Spawner;

class Enemy : public Component {
  public:
    // Sets the enemy up for level `lvl` in the area of `spawner` (called once, right after the
    // spawner created it).
    virtual void InitEnemy(int /*lvl*/, Spawner* /*spawner*/) {
        // TODO(Enemy): scale the numbers for the level, remember the spawner, start patrolling.
    }
    // The hero entered the enemy's room: start chasing and attacking.
    virtual void OnAgro() {
        // TODO(Enemy): switch to the agro state.
    }
    // The hero left the enemy's room: go back to patrolling.
    virtual void OffAgro() {
        // TODO(Enemy): switch back to patrol.
    }

    EnemyType enemyType = EnemyType::OrcPeon;
    float attack = 0.0f;  // damage dealt per attack
    bool isDeath = false;
    // Raised once per death; the room subscribes to it.
    Event<> OnDeath;
};

}  // namespace vm
