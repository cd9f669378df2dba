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
};

}  // namespace vm
