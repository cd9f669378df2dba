#pragma once
// MainWindow: the menu's main window (only what the dungeon manager reads is declared here yet).

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vm {

class MapLevels;  // dungeon/MapLevels.h

class MainWindow : public Component, public KeepLastInstance<MainWindow> {
  public:
    Ref<MapLevels> mapLevels;  // the level map

    // The run's interface: level map hidden, skill buttons and run counters shown.
    void OnGameUI();
    // The hero marker over the hero (the overview camera) and its removal.
    void ShowIconGal();
    void HideIconGal();
    // The overview camera's button on the run screen.
    void ShowNavigationButton(bool isOn);
    // The run counters panel: rooms, enemies, bonuses and chests of the level.
    void InitStatisticPanel(float maxRoom, float maxEnemy, float maxPower, float maxChest);
    // The input blocker of the skill lesson.
    void HideInputBlocker();
};

}  // namespace vm
