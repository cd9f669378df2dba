#pragma once
// MenuShell: what the run and the world's screens ask of the menu shell (the main window, its
// tab bar and the run's panels), which sits above them. The main window implements it; the
// root wires Seam<MenuShell> to it. Without a main window every call does nothing.

namespace vm {

class MapLevels;

class MenuShell {
  public:
    virtual ~MenuShell() = default;

    // ---- the main window
    // The run's interface: level map hidden, skill buttons and run counters shown.
    virtual void OnGameUI() = 0;
    // The hero marker over the hero (the overview camera) and its removal.
    virtual void ShowIconGal() = 0;
    virtual void HideIconGal() = 0;
    // The overview camera's button on the run screen.
    virtual void ShowNavigationButton(bool isOn) = 0;
    // The run counters panel: rooms, enemies, bonuses and chests of the level.
    virtual void InitStatisticPanel(float maxRoom, float maxEnemy, float maxPower,
                                    float maxChest) = 0;
    // The input blocker of the skill lesson.
    virtual void HideInputBlocker() = 0;
    // The level map of the main window (null until it is built).
    virtual MapLevels* LevelMap() = 0;

    // ---- the run's counters panel: one enemy killed, one chest opened
    virtual void CountKill() = 0;
    virtual void CountChest() = 0;

    // ---- the tab bar: back to the main tab; the tutorial's returns to the menu
    virtual void OnMainMenu() = 0;
    virtual void OnMainMenuAfterDamage() = 0;
    virtual void OnMainMenuAfterInventory() = 0;
    // The level map's answer while a daily quest waits to be claimed: point at the daily tab.
    virtual void CheckDailyScaleForTutor() = 0;
    // The stats tutorial steps: the stats tab taken out of play while a step points at a row;
    // every tab given back when the pointed upgrade cannot be paid (the step would trap the
    // player).
    virtual void LockStatsTab() = 0;
    virtual void UnlockTabs() = 0;
    // A daily quest's claim paid: the tab bar's step of the stats tutorial.
    virtual void OnStatsTutor() = 0;
    // The not-enough-gold window's way to the shop (it opens the shop window itself).
    virtual void PressShopTab() = 0;
};

}  // namespace vm
