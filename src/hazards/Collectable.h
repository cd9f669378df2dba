#pragma once
// Collectable: a pooled resource pickup, the coin of the game data center's pool (only the
// pool hooks are declared yet).

#include "core/Pool.h"
#include "platform/engine/Component.h"

namespace vm {

class Collectable : public Component, public IPoolable {
  public:
    void OnGet() override;
    void OnReclaim() override;
    // The room pays out: the coin flies to the hero.
    void OnActiveCoin() {
        // TODO(Collectable): magnetise the coin to the hero (its jump may still be running).
    }
    // The room is destroyed with the coin still lying in it.
    void DisactiveCoin() { isActive = false; }

    bool isActive = false;  // lying in a room, not yet flown to the hero
};

}  // namespace vm
