#pragma once
// MainWindow: the home screen and the frame around everything else, in two modes.
//   menu mode   the level map, the bottom tab bar and the top bar (settings or gold)
//   run mode    the skill buttons, the run counters panel, the in-run top bar with the pause
//               button and, from level 2 on, the overview camera's button
// Every return from a run (the loading screen's OnFinishLoadForMenu) lands here in menu mode on
// the main tab, with the run's windows closed. A player who has never completed level 1 goes
// straight into it at every start.
//
// It is the menu shell the world reaches through Seam<MenuShell>. Back (Escape) pauses a run;
// in the menu it goes back to the main tab, and on the main tab asks whether to quit.

#include "core/MenuShell.h"
#include "core/SingleInstance.h"
#include "dungeon/MapLevels.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "ui/PanelDown.h"
#include "ui/PanelRes.h"
#include "ui/PanelStatistic.h"
#include "ui/PanelUp.h"
#include "ui/Window.h"

namespace vm {

class BonusPanel;
class CanvasGroup;
class Image;
class SkillPanel;

class MainWindow : public Window, public KeepLastInstance<MainWindow>, public MenuShell {
  public:
    Ref<MapLevels> mapLevels;
    Ref<SkillPanel> skillPanel;
    Ref<PanelStatistic> panelStatistic;
    Ref<PanelUpInGame> panelUpInGame;
    Ref<PanelUp> panelUp;
    Ref<PanelDown> panelDown;
    Ref<GameObject> panelBlock;
    Ref<PanelRes> panelGem;
    Ref<GameObject> btnNavigation;
    Ref<GameObject> iconGalForMap;
    Ref<Image> iconGalImage;
    Ref<BonusPanel> bonusPanel;
    // The run screen's parts that only a run shows (the key counter).
    Ref<GameObject> runOnly;
    // "Quit the game?": asked when Back reaches the main tab.
    Ref<CanvasGroup> quitDialog;

    void Awake() override;
    void Start() override;
    void ShowWindow() override;
    using Window::ShowWindow;

    void OnMainMenuUI();
    void OnGameUI() override;
    void OnStartFirstLvl();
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
    void CheckDailyScaleForTutor() override;
    void LockStatsTab() override;
    void UnlockTabs() override;
    void OnStatsTutor() override;
    void PressShopTab() override;

    // The gem counter shows only on the shop tab.
    void ShowGemCounter(bool isOn);
    // Escape or the controller's B.
    void OnBack();
    void ShowQuitDialog(bool isOn);
    bool IsQuitDialogShown() const;
    bool IsRunMode() const { return runMode_; }

  private:
    // Every way back to the menu ends here: the run's windows close, the menu shows.
    void OnBackToMenu();

    bool runMode_ = false;
    TweenHandle galIcon_;
    Subscription backToMenu_;
};

}  // namespace vm
