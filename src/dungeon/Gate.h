#pragma once
// Gate: the two-leaf gate in an opening. One gate serves both doors of an opening (the door
// on each side refers to the same gate), so opening it from either side opens the passage.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vm {

class Gate : public Component {
  public:
    // Opens once: plays DoorOpen, disables both leaves' colliders and swings gateR by +90 and
    // gateL by -90 degrees about their vertical axes over 1 s (out-back). Open: nothing.
    void OpenGate();

    Ref<GameObject> gateR, gateL;  // the leaves; each carries a solid collider while closed
    bool isOpen = false;
    int navGate = -1;  // the navigation mesh's gate of this opening, -1 when none
};

}  // namespace vm
