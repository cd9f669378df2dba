#pragma once
// MainWindow: the menu's main window (only what the run and the dungeon manager call is declared
// here yet). It is the menu shell the world below it reaches through Seam<MenuShell>.

#include "core/MenuShell.h"
#include "core/SingleInstance.h"
#include "dungeon/MapLevels.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vm {

class MainWindow : public Component, public KeepLastInstance<MainWindow>, public MenuShell {
  public:
    Ref<MapLevels> mapLevels;  // the level map

    void OnGameUI() override;
    void ShowIconGal() override;
    void HideIconGal() override;
    void ShowNavigationButton(bool isOn) override;
    void InitStatisticPanel(float maxRoom, float maxEnemy, float maxPower, float maxChest) override;
    void HideInputBlocker() override;
    MapLevels* LevelMap() override { return mapLevels.Get(); }
    void CountKill() override;
    void CountChest() override;
    void OnMainMenu() override;
    void OnMainMenuAfterDamage() override;
    void OnMainMenuAfterInventory() override;
};

}  // namespace vm
