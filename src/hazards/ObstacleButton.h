#pragma once
// ObstacleButton: the floor button of a trap room (only what the room reads is declared yet).

#include "hazards/Obstacle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace vm {

class ObstacleButton : public Component {
  public:
    // The room is done: the button changes to its cleared look.
    virtual void ChangeBtn() {
        // TODO(ObstacleButton): sink badBtn, raise goodBtn (see the traps' button).
    }

    Event<> OnPressBtn;                    // the button was pressed; the room completes
    std::vector<Ref<Obstacle>> obstacles;  // the traps it stops
    bool isComplete = false;
};

}  // namespace vm
