#pragma once
// SpawnRoom: the hero's start point in the spawn room module. When it first becomes active it
// places the hero at its own position (before the rooms are set up).

#include "platform/engine/Component.h"

namespace vm {

class SpawnRoom : public Component {
  public:
    void Start() override;
};

}  // namespace vm
