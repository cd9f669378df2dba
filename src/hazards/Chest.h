#pragma once
// Chest: the chest of a chest room (only what the room reads is declared here yet).

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace vm {

class Chest : public Component {
  public:
    // Raised by the chest's Close step, after the room has paid out its pickups.
    Event<> OnClose;
    bool isCollect = false;  // opened
};

}  // namespace vm
