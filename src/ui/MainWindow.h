#pragma once
// MainWindow: the menu's main window (only what the dungeon manager reads is declared here yet).

#include "core/SingleInstance.h"
#include "dungeon/MapLevels.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vm {

class MainWindow : public Component, public KeepLastInstance<MainWindow> {
  public:
    Ref<MapLevels> mapLevels;  // the level map
};

}  // namespace vm
