#pragma once
// Spear: the thrown spear. A copy of the hand spear is made at the release frame and flies
// toward its target's position + (0, 1.5, 0), following it wherever it moves, at `speed` units
// per second; within 0.1 of that point it deals half the target's maximum hit points as a
// critical hit, plays the target's hit effect, counts toward the CollectPower quest and
// destroys itself. A spear whose target is gone destroys itself without a hit.
// The hand spear itself carries this component with isFly false (it never moves on its own).
// Both the hand spear and its thrown copy show the "Spear" model (BuildLook).

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vm {

class Enemy;

class Spear : public Component {
  public:
    static constexpr float kArriveDistance = 0.1f;
    static constexpr float kAimHeight = 1.5f;

    float speed = 25.0f;  // units per second, set on the template
    Ref<Enemy> target;
    bool isFly = false;

    void Init(Enemy* target);
    void Update() override;

    // Gives a spear object its look: the "Spear" model on a child turned so that its tip points
    // along the object's forward, the way the flight faces its target.
    static void BuildLook(GameObject& spear);
};

}  // namespace vm
