#pragma once
// DeathTrigger: one harmful trigger volume of a trap. The hero (layer 3) takes the trap's
// share of its maximum hit points unless dead or immortal; an enemy (layer 8) takes its own
// share. Other layers are ignored.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vm {

class Obstacle;
class Player;

class DeathTrigger : public Component {
  public:
    Ref<Obstacle> obstacle;
    Ref<Player> player;

    // Binds the trigger to its trap and takes the hero's instance.
    void Init(Obstacle* obstacle);
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vm
