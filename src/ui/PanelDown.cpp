/*
 * Runs the menu's tab bar: the open window, the badges and covers, the slide in and out, and the
 * tutorial's stored steps. Init records rest positions and subscribes to game events; their
 * handlers work a badge out anew from current data, so no separate badge state has to be kept in
 * step. ChooseWindow swaps windows through WindowManager and remembers the current one. The
 * tutorial methods pass through AdvanceStep, which leaves the store alone when the step or level
 * does not match. Init must come before ShowPanel, which slides to the position it recorded.
 */
#include "ui/PanelDown.h"

#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "economy/Resource.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"
#include "progression/DailyWindow.h"
#include "progression/InventoryData.h"
#include "progression/Quest.h"
#include "progression/QuestManager.h"
#include "progression/QuestUiItem.h"
#include "progression/Stat.h"
#include "progression/StatsConfig.h"
#include "progression/StatsWindow.h"
#include "services/FreeCoins.h"
#include "services/MapWindow.h"
#include "ui/LoadScreenInGame.h"
#include "ui/PanelSlide.h"
#include "ui/WindowManager.h"

namespace vm {
namespace {

constexpr float kSlide = 0.5f;
// The shop badge shows while fewer than this many videos are watched: at 0, 1 and 2, but not at 3.
constexpr int kFreeVideosADay = 3;

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

bool SomeUpgradeForBadge() {
    const GameDataCenter* data = GameDataCenter::Instance();
    if (!data) return false;
    return (data->statsConfig && data->statsConfig->CheckMensen()) ||
           (data->inventoryData && data->inventoryData->CheckMensen());
}

// The stored step of a tutorial strand, moved on only from `from` at highest level `lvl`.
// The window the layout built for `type`, as its own class (null when it is another).
template <class T>
T* Screen(WindowType type) {
    // A dynamic_cast of null gives null, so a missing manager, a window that is not found and a
    // window of another class all look the same to the caller.
    WindowManager* windows = WindowManager::Instance();
    return windows ? dynamic_cast<T*>(windows->Find(type)) : nullptr;
}

// The tutorial covers of every stat row come off (the hero screen's OnAllItems).
void UncoverStatRows() {
    if (StatsWindow* stats = Screen<StatsWindow>(WindowType::StatWindow)) stats->OnAllItems();
}

// Each step can succeed once, because success changes the value it tests. With from = 1 and lvl =
// 3, a stored 1 at highest level 3 becomes 2 and gives true; the next call reads 2 and gives
// false. A key never written counts as step 0. The level must match exactly, so a player already
// past it no longer advances.
bool AdvanceStep(const char* key, int from, int lvl) {
    auto& store = Store::Get();
    if (store.GetInt(key, 0) != from || ManagerDung::MaxOpenedLvl() != lvl) return false;
    store.SetInt(key, from + 1);
    (void)store.Save();
    return true;
}

}  // namespace

// Must run while the bar and the daily finger are at rest where the layout put them, since their
// current positions are recorded as the ones to return to.
void PanelDown::Init() {
    if (RectTransform* hand = fingerDaily.Get()) startPosFingerDaily_ = hand->anchoredPosition;
    const int highest = ManagerDung::MaxOpenedLvl();
    Show(FakePanel, highest < 3);
    // Dropping the old subscriptions first keeps a repeated Init from handling each event twice.
    subscriptions_.clear();
    // The layers below the tab bar (the partner quests' pointer) ask for a tab press this way.
    subscriptions_.push_back(WindowManager::OnTabPressRequested.Subscribe([this](WindowType type) {
        if (BtnPanel* tab = GetBtnPanel(type)) tab->OpenTab();
    }));
    // The stat badge depends on what the player can afford, so it is checked again whenever gold
    // or scrolls change, and after an upgrade.
    if (GameDataCenter* data = GameDataCenter::Instance(); data && data->resourceData) {
        for (ResourceType kind : {ResourceType::Gold, ResourceType::Scroll})
            subscriptions_.push_back(data->resourceData->GetResource(kind).ValueChanged.Subscribe(
                [this] { CheckMensenStats(); }));
    }
    subscriptions_.push_back(Stat::OnUpgrade.Subscribe([this] { CheckMensenStats(); }));
    Event<>& backToMenu = LoadScreenInGame::OnFinishLoadForMenu();
    subscriptions_.push_back(backToMenu.Subscribe([this] {
        CheckMensenStats();
        CheckMensenOfferWall();
        CheckStatsScaleForTutor();
    }));
    subscriptions_.push_back(Quest::OnUpdateProgress.Subscribe([this] { CheckMensenDaily(); }));
    subscriptions_.push_back(BtnPanel::OnClickTab.Subscribe([this] { CheckMensenOfferWall(); }));
    subscriptions_.push_back(
        MapWindow::OnQuestClaimed.Subscribe([this] { CheckMensenOfferWall(); }));
    subscriptions_.push_back(FreeCoins::OnClaimReward.Subscribe([this] { CheckMensenShop(); }));
    subscriptions_.push_back(FreeCoins::OnResetReward.Subscribe([this] { CheckMensenShop(); }));
    if (auto* rect = gameObject().GetComponent<RectTransform>()) startPos_ = rect->anchoredPosition;
    for (const Ref<BtnPanel>& tab : btnsPanel)
        if (BtnPanel* b = tab.Get()) b->Init(*this);
    // The first check of the stat and daily badges comes half a second after Init. Until then they
    // stay as the layout built them, unless one of the events above arrives earlier.
    badgeCheck_ = Tween::DelayedCall(0.5f, [this] {
                      CheckMensenStats();
                      CheckMensenDaily();
                  }).SetOwner(this);
    // At or below level 2 neither shows, so they start hidden.
    Show(mensenShop, false);
    Show(mensenOfferWall, false);
    if (highest > 2) {
        CheckMensenOfferWall();
        CheckMensenShop();
    }
}

// The main window is never closed here; the others open over it. Going from Stat to Shop closes
// Stat and opens Shop, while going from Main to Shop only opens Shop. The current type is set
// before OpenWindow, so code that runs during the opening already sees the new value.
void PanelDown::ChooseWindow(WindowType windowType) {
    WindowManager* windows = WindowManager::Instance();
    if (!windows) return;
    if (currentWindowType != WindowType::MainWindow) windows->CloseWindow(currentWindowType);
    currentWindowType = windowType;
    windows->OpenWindow(windowType);
}

// A type without a tab is ignored here, unlike in GetBtnPanel.
void PanelDown::OpenTab(WindowType windowType) {
    for (const Ref<BtnPanel>& tab : btnsPanel)
        if (BtnPanel* b = tab.Get(); b && b->windowType == windowType) {
            b->OpenTab();
            return;
        }
}

// Falls back to the first tab when no tab has the type, so a non-null result does not prove a
// match. An empty list gives null.
BtnPanel* PanelDown::GetBtnPanel(WindowType windowType) const {
    for (const Ref<BtnPanel>& tab : btnsPanel)
        if (BtnPanel* b = tab.Get(); b && b->windowType == windowType) return b;
    return btnsPanel.empty() ? nullptr : btnsPanel.front().Get();
}

// The tabs are cleared before the main one is marked; the other way round, AllDisactive would take
// the mark off again.
void PanelDown::OnActiveMainWindow() {
    AllDisactive();
    ChooseWindow(WindowType::MainWindow);
    if (btnsPanel.size() > std::size_t(kMainTab))
        if (BtnPanel* main = btnsPanel[kMainTab].Get()) main->ActiveState();
}

void PanelDown::AllDisactive() {
    for (const Ref<BtnPanel>& tab : btnsPanel)
        if (BtnPanel* b = tab.Get()) b->DisactiveState();
}

// Takes the cover off but never puts it back; showing it is decided in Init alone.
void PanelDown::ShowPanel() {
    // At 3 or more: a player who jumped past 3 (a developer aid, a restored save) must not keep
    // a covered bar.
    if (ManagerDung::MaxOpenedLvl() >= 3) Show(FakePanel, false);
    // TODO(Tutor): the daily-quests step's hook (OnDailyTutor) before the slide, the equipment
    // and damage steps' hooks (OnInventoryTutor, OnDamageTutor) after it.
    SlideTo(gameObject().GetComponent<RectTransform>(), startPos_, kSlide);
}

void PanelDown::HidePanel() {
    // Without a hidden-position marker the target is the rest position, so the bar simply stays in
    // view.
    const RectTransform* down = posDown.Get();
    SlideTo(gameObject().GetComponent<RectTransform>(), down ? down->anchoredPosition : startPos_,
            kSlide);
}

void PanelDown::CheckMensenStats() {
    Show(mensenStat, SomeUpgradeForBadge());
}

void PanelDown::CheckMensenDaily() {
    const QuestManager* quests = QuestManager::Instance();
    Show(mensenDaily, quests && quests->CheckMensen() && ManagerDung::MaxOpenedLvl() > 2);
}

void PanelDown::CheckMensenShop() {
    FreeCoins* coins = FreeCoins::Instance();
    Show(mensenShop, coins && coins->counterWatched.Value() < kFreeVideosADay &&
                         ManagerDung::MaxOpenedLvl() > 2);
}

void PanelDown::CheckMensenOfferWall() {
    const MapWindow* partner = MapWindow::Instance();
    Show(mensenOfferWall, partner && partner->CheckMensen() && ManagerDung::MaxOpenedLvl() > 2);
}

// Runs on each return to the menu, from level 6 on. It asks statsConfig a different question than
// the badge does, so the tab can show a badge without being scaled.
void PanelDown::CheckStatsScaleForTutor() {
    const GameDataCenter* data = GameDataCenter::Instance();
    if (!data || ManagerDung::MaxOpenedLvl() <= 5) return;
    const bool upgradable = (data->statsConfig && data->statsConfig->CheckMensenForScaleTutor()) ||
                            (data->inventoryData && data->inventoryData->CheckMensen());
    if (upgradable)
        if (BtnPanel* stats = GetBtnPanel(WindowType::StatWindow)) stats->ScaleBtn();
}

// Swings the finger diagonally by 200 units each way and back. Ten legs of 0.4 seconds last 4
// seconds, and an even number of legs ends at the start. The tab is scaled even when there is no
// finger.
void PanelDown::CheckDailyScaleForTutor() {
    RectTransform* hand = fingerDaily.Get();
    if (hand) {
        fingerDailyTween_.Kill();
        hand->anchoredPosition = startPosFingerDaily_;
        hand->gameObject().SetActive(true);
        UiTween::AnchorPosX(hand, startPosFingerDaily_.x + 200.0f, 0.4f)
            .SetLoops(10, LoopType::Yoyo);
        fingerDailyTween_ = UiTween::AnchorPosY(hand, startPosFingerDaily_.y + 200.0f, 0.4f)
                                .SetLoops(10, LoopType::Yoyo);
    }
    if (BtnPanel* daily = GetBtnPanel(WindowType::DailyTask)) daily->ScaleBtn();
}

// The recorded start position is left as it is, so the next CheckDailyScaleForTutor begins from
// the same spot.
void PanelDown::OffFingerDaily() {
    if (RectTransform* hand = fingerDaily.Get()) {
        UiTween::AnchorPosX(hand, hand->anchoredPosition.x, 0.0f);
        hand->gameObject().SetActive(false);
    }
    fingerDailyTween_.Kill();
}

void PanelDown::UnlockAllTabs() {
    for (const Ref<BtnPanel>& tab : btnsPanel)
        if (BtnPanel* b = tab.Get()) b->EnableBlockPanel(false);
}

// Moves UI_Tutor from 3 to 4 at highest level 3 and points at the main tab. Later returns to the
// menu find step 4 and do nothing.
void PanelDown::OnMainMenu() {
    if (!AdvanceStep("UI_Tutor", 3, 3)) return;
    if (BtnPanel* main = GetBtnPanel(WindowType::MainWindow)) main->ShowFinger();
}

void PanelDown::OnStatsTutor() {
    if (!AdvanceStep("UI_Tutor", 1, 3)) return;
    if (BtnPanel* stats = GetBtnPanel(WindowType::StatWindow)) stats->ShowFinger();
}

// The quest rows are unblocked on each call, before the step is tested. Uncovering the stat rows
// and unlocking the tabs happens once, when UI_Tutor goes from 4 to 5.
void PanelDown::OnPanelAfterTutor() {
    if (DailyWindow* daily = Screen<DailyWindow>(WindowType::DailyTask))
        for (const Ref<QuestUiItem>& row : daily->items)
            if (QuestUiItem* item = row.Get()) item->EnableBlock(false);
    if (!AdvanceStep("UI_Tutor", 4, 3)) return;
    UncoverStatRows();
    UnlockAllTabs();
}

// One call takes both last steps: a stored 2 becomes 3 here, and FinishTutorDamage at once makes
// it 4 and lifts the locks.
void PanelDown::OnMainMenuAfterDamage() {
    if (AdvanceStep("Damage_Tutor", 2, 4)) FinishTutorDamage();
}

void PanelDown::FinishTutorDamage() {
    if (!AdvanceStep("Damage_Tutor", 3, 4)) return;
    UncoverStatRows();
    UnlockAllTabs();
}

// Works like the damage strand at highest level 5: a stored 3 becomes 4, then FinishInventoryTutor
// makes it 5.
void PanelDown::OnMainMenuAfterInventory() {
    if (AdvanceStep("Inventory_Tutor", 3, 5)) FinishInventoryTutor();
}

void PanelDown::FinishInventoryTutor() {
    if (!AdvanceStep("Inventory_Tutor", 4, 5)) return;
    UncoverStatRows();
    UnlockAllTabs();
}

}  // namespace vm
