#pragma once
// Cheats: the debug console's three actions for testing builds, registered at the first frame
// in this order: "Get 1K Gem" (1000 Gem into the wallet), "Update daily" (the daily quests
// renewed now) and "Unlock Lvls" (the highest opened level raised to 29 without the
// change-level event; a player further on keeps their level). The game never calls them. They
// reach the world through Seam<ServiceLinks>. Removed from the console with the component.

#include "platform/engine/Component.h"

namespace vm {

class Cheats : public Component {
  public:
    static constexpr int kUnlockedLevel = 29;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace vm
