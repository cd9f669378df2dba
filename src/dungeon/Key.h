#pragma once
// Key: one unit of a resource (GoldKey in the modules) resting in a room. When the hero comes
// within 1.5 of the point 1 unit above it, it flies there and adds itself to the wallet.

#include "economy/ResourceType.h"
#include "platform/engine/Component.h"

namespace vm {

class Key : public Component {
  public:
    void Update() override;
    // Quest step, Coin sound, +1 to the wallet, floating number, hidden.
    void Collect();
    // 50 degrees per second about the vertical axis.
    void RotateIdle();
    // Closes a fraction min(1, 30 dt) of the way; collected within 0.2.
    void Follow();
    void ShowNumbers();

    ResourceType resourceType = ResourceType::GoldKey;
    bool isFollow = false;
    bool isCollected = false;
};

}  // namespace vm
