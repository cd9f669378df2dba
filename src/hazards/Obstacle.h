#pragma once
// Obstacle: the base of every trap. Each trap has harmful trigger volumes (DeathTrigger) that
// take `damage` x the victim's maximum hit points per contact, the hero's and enemies' alike.
// A trap works from its first activation until StopWork; a stopped trap is harmless and never
// restarts.

#include "hazards/ObstacleType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace vm {

class DeathTrigger;

class Obstacle : public Component {
  public:
    Ref<GameObject> objClose;  // the moving part put away when the trap stops
    float damage = 0.0f;       // share of the maximum hit points per hit, set by InitTrigers
    ObstacleType obstacleType = ObstacleType::Spike;
    std::vector<Ref<DeathTrigger>> deathTriggers;

    // Switches the trap off for good (the button, or the completion of a trap-and-enemy room).
    virtual void StopWork() {}
    // damage = the balance's share for the type; binds every trigger to this trap.
    virtual void InitTrigers();

    float GetDamage() const { return damage; }

    // Binds objClose by name and, unless set, takes every DeathTrigger below the trap.
    void Awake() override;
    bool isStopped() const { return stopped_; }

  protected:
    bool stopped_ = false;
};

}  // namespace vm
