/*
 * Collects a trap's trigger volumes and links each back to the trap, where it reads the damage
 * share on contact.
 */
#include "hazards/Obstacle.h"

#include "core/ChildBinding.h"
#include "economy/Balance.h"
#include "hazards/DeathTrigger.h"

namespace vm {

void Obstacle::Awake() {
    BindChild(gameObject(), objClose, "objClose");
    if (deathTriggers.empty())
        for (DeathTrigger* t : gameObject().GetComponentsInChildren<DeathTrigger>(true))
            deathTriggers.emplace_back(t);
}

// Needs obstacleType already set, since the share depends on it.
void Obstacle::InitTrigers() {
    damage = Balance::TrapDamage(obstacleType);
    for (const Ref<DeathTrigger>& trigger : deathTriggers)
        if (DeathTrigger* t = trigger.Get()) t->Init(this);
}

}  // namespace vm
