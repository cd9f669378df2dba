#pragma once
// Obstacle: the base of every trap (only what the room calls is declared here yet).

#include "hazards/ObstacleType.h"
#include "platform/engine/Component.h"

namespace vm {

class Obstacle : public Component {
  public:
    // Stops the trap for good; empty in the base.
    virtual void StopWork() {
        // TODO(Obstacle): the kinds put their moving part away and turn harmless.
    }
};

}  // namespace vm
