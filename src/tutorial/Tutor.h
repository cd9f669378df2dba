#pragma once
// Tutor: the one-time guided moments (only the step report is declared yet).

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"

namespace vm {

class Tutor : public Component, public KeepLastInstance<Tutor> {
  public:
    void Awake() override { RegisterInstance(this); }

    void SendStepTutor(int value);
};

}  // namespace vm
