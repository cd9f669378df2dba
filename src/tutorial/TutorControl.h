#pragma once
// TutorControl: the finger and arrows of the first level (only what the dungeon calls is
// declared here yet).

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"

namespace vm {

class TutorControl : public Component, public KeepLastInstance<TutorControl> {
  public:
    void Awake() override { RegisterInstance(this); }

    void HideTutor() {
        // TODO(TutorControl): pause the finger's step, fade both images out, then inactive.
    }
    void OffArrow() {
        // TODO(TutorControl): hide the level-1 arrows.
    }
};

}  // namespace vm
