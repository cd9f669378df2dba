#pragma once
// VibrationManager: the haptic presets (only the success preset is declared yet).

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"

namespace vm {

class VibrationManager : public Component, public KeepLastInstance<VibrationManager> {
  public:
    void Awake() override { RegisterInstance(this); }

    virtual void SuccessButton();
};

}  // namespace vm
