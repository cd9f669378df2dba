#pragma once
// PanelDown: the menu's bottom tab bar: Stat, Daily, Main, Shop and ProgressMap (the partner
// quests), the main tab third. It swaps the tab windows over the main window (which is never
// closed), carries the tabs' attention badges, the daily finger the map uses, the cover over
// the bar for the first two levels, and the tutorial's returns to the main tab.
//
// Badges, each recomputed only on its events:
//   stats     some unlocked stat or equipped item can be upgraded (their own level limits);
//             on gold and scroll changes, stat upgrades and every return to the menu
//   daily     a daily quest is complete and unclaimed, above level 2; on quest progress
//   shop      fewer than 3 free-coin videos today, above level 2; on free-coin claim and reset
//   partner   a partner quest waits to be claimed, above level 2; on the return to the menu,
//             any tab press and any partner claim

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "ui/BtnPanel.h"
#include "ui/WindowType.h"

#include <vector>

namespace vm {

class GameObject;
class RectTransform;

class PanelDown : public Component, public KeepFirstInstance<PanelDown> {
  public:
    static constexpr int kMainTab = 2;

    std::vector<Ref<BtnPanel>> btnsPanel;
    WindowType currentWindowType = WindowType::MainWindow;
    Ref<RectTransform> posDown;
    Ref<GameObject> FakePanel;
    Ref<GameObject> mensenStat, mensenDaily, mensenShop, mensenOfferWall;
    Ref<RectTransform> fingerDaily;

    void Awake() override { RegisterInstance(this); }

    void Init();
    void ChooseWindow(WindowType windowType);
    void OpenTab(WindowType windowType);
    BtnPanel* GetBtnPanel(WindowType windowType) const;
    void OnActiveMainWindow();
    void AllDisactive();
    void ShowPanel();
    void HidePanel();

    void CheckMensenStats();
    void CheckMensenDaily();
    void CheckMensenShop();
    void CheckMensenOfferWall();
    void CheckStatsScaleForTutor();
    void CheckDailyScaleForTutor();
    void OffFingerDaily();

    // The tutorial's returns to the main tab (their steps are stored under "UI_Tutor",
    // "Damage_Tutor" and "Inventory_Tutor").
    void OnMainMenu();
    void OnStatsTutor();
    void OnMainMenuAfterDamage();
    void OnMainMenuAfterInventory();
    void FinishTutorDamage();
    void FinishInventoryTutor();
    void OnPanelAfterTutor();
    // Every tab takes presses again and shows no lock.
    void UnlockAllTabs();

  private:
    Vec2 startPos_{0.0f};
    Vec2 startPosFingerDaily_{0.0f};
    TweenHandle fingerDailyTween_;
    TweenHandle badgeCheck_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace vm
