#pragma once
// ManagerDung: the run owner (only what the progression data needs is declared here yet).

#include "core/Savable.h"
#include "core/SingleInstance.h"
#include "platform/engine/Component.h"

#include <cstdint>

namespace vm {

class ManagerDung : public Component, public KeepLastInstance<ManagerDung> {
  public:
    void Awake() override { RegisterInstance(this); }

    // The highest opened level, 1 to 30.
    int32_t GetMaxOpenedLvl();

    // The highest opened level, persisted.
    SavableInt lvl{"OpennedLevelDung", 1};
};

}  // namespace vm
