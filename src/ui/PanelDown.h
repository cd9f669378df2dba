#pragma once
// PanelDown: the menu's lower tab bar (only the tutorial hooks the upgrades call are declared).

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"

namespace vm {

class PanelDown : public Component, public KeepFirstInstance<PanelDown> {
  public:
    void Awake() override { RegisterInstance(this); }

    void OnMainMenu();
    void OnMainMenuAfterDamage();
    void OnMainMenuAfterInventory();
};

}  // namespace vm
