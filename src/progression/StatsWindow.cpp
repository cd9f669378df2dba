/*
 * Runs a menu screen with two views, stat rows and equipment, plus the tutorial steps tied to it.
 * The first InitWindow wires the tabs and makes the rows from the game data; ShowWindow then goes
 * back to the stats view, refreshes the rows and plays a tutorial step if one is due. A step
 * depends on a stored counter and on the highest opened level, and taking it moves the counter on.
 * The views are switched through their CanvasGroup, not by deactivating them.
 */
#include "progression/StatsWindow.h"

#include "core/GameDataCenter.h"
#include "core/MenuShell.h"
#include "core/Seam.h"
#include "core/TutorialMoments.h"
#include "dungeon/ManagerDung.h"
#include "platform/engine/GameObject.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "progression/InventoryView.h"
#include "progression/Stat.h"
#include "progression/StatUIItem.h"
#include "progression/StatsConfig.h"
#include "services/AudioManager.h"
#include "services/VibrationManager.h"

#include <algorithm>

namespace vm {

namespace {

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

void TabFeedback() {
    if (VibrationManager* v = VibrationManager::Instance()) v->SuccessButton();
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Button);
}

// Whether a tutorial step at `key` == `from` on highest opened level `lvl` runs now; it then
// moves the key on to `from` + 1 and saves.
bool TakeStep(const char* key, int from, int lvl) {
    IKeyValueStore& store = Store::Get();
    // Both tests must hold, and the level must match exactly. UI_Tutor at 2 on level 3 passes and
    // is stored as 3; if level 4 is already open, the key stays at 2 and the step is not taken.
    if (store.GetInt(key, 0) != from || ManagerDung::MaxOpenedLvl() != lvl) return false;
    // Written before the caller shows anything, so leaving in the middle of a step does not bring
    // it back.
    store.SetInt(key, from + 1);
    (void)store.Save();
    return true;
}

}  // namespace

void StatsWindow::Start() {
    InitWindow();
}

void StatsWindow::InitWindow() {
    // Start and ShowWindow both come here; without the guard the tabs would get second listeners
    // and the list a second set of rows.
    if (built_) return;
    built_ = true;
    if (Button* b = btnStats.Get()) b->onClick.AddListener([this] { OnStatsTab(); });
    if (Button* b = btnInventory.Get()) b->onClick.AddListener([this] { OnInventoryTab(); });
    GameDataCenter* data = GameDataCenter::Instance();
    if (!data || !data->statsConfig || !makeRow) return;
    // The asset's order, then a stable sort by the unlocking level.
    const Stats& stats = data->statsConfig->stats;
    // A copy, because the fallback below fills it from the map when keyData is empty. Types with
    // no stat behind them are dropped in the loop after that.
    std::vector<StatType> order = stats.keyData;
    if (order.empty())
        for (const auto& [type, stat] : stats) order.push_back(type);
    std::vector<Stat*> rows;
    for (StatType type : order)
        if (const auto* stat = stats.Find(type); stat && *stat) rows.push_back(stat->get());
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Stat* a, const Stat* b) { return a->unlockLvl < b->unlockLvl; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        StatUIItem& row = makeRow();
        row.Init(*rows[i]);
        // Rows start half a step down and lie a full step apart: with the default 185, row 0 is at
        // -92.5 and row 1 at -277.5.
        if (RectTransform* rect = row.gameObject().GetComponent<RectTransform>())
            rect->anchoredPosition.y = -rowStep * float(i) - rowStep * 0.5f;
        items.push_back(&row);
    }
}

void StatsWindow::ShowWindow() {
    InitWindow();
    IKeyValueStore& store = Store::Get();
    const int lvl = ManagerDung::MaxOpenedLvl();
    // Has to be read before TakeStep below moves UI_Tutor from 2 to 3, or the step would run
    // without its dim. It also has to come before ShowTutorDamage, which may switch the same
    // object on.
    Show(shadowBGTutor_1, store.GetInt("UI_Tutor", 0) == 2);
    // The three steps ask for levels 5, 4 and 3, so at most one of them is taken per showing.
    ShowTutorInventory();
    ShowTutorDamage();
    if (Button* b = btnInventory.Get()) b->SetInteractable(lvl > 4);
    Tint(true);
    ShowView(viewStats);
    CloseView(viewInventory);
    for (const Ref<StatUIItem>& row : items)
        if (StatUIItem* r = row.Get()) r->UpdateItem();
    Window::ShowWindow();
    if (TakeStep("UI_Tutor", 2, 3)) {
        if (MenuShell* shell = Seam<MenuShell>::Get()) shell->LockStatsTab();
        if (TutorialMoments* tutor = Seam<TutorialMoments>::Get()) tutor->SendStepTutor(2);
        DOScaleBtn();
    }
}

void StatsWindow::HideWindow() {
    Window::HideWindow();
    if (InventoryView* view = inventoryView.Get()) view->CloseView();
}

void StatsWindow::ShowView(const Ref<CanvasGroup>& group) {
    if (CanvasGroup* g = group.Get()) {
        g->alpha = 1.0f;
        g->interactable = true;
        g->blocksRaycasts = true;
    }
}

void StatsWindow::CloseView(const Ref<CanvasGroup>& group) {
    if (CanvasGroup* g = group.Get()) {
        g->alpha = 0.0f;
        g->interactable = false;
        g->blocksRaycasts = false;
    }
}

void StatsWindow::ShowTutorInventory() {
    if (!TakeStep("Inventory_Tutor", 1, 5)) return;
    Show(shadowBGTutor, true);
    Show(finger_1, true);
    if (MenuShell* shell = Seam<MenuShell>::Get()) shell->LockStatsTab();
    // The handle is kept so that OnInventoryTab can stop the movement once the player follows the
    // finger.
    if (GameObject* hand = finger_1.Get())
        fingerMove_ = Tween::LocalMoveAxis(hand, Axis::X, -50.0f, 0.5f)
                          .SetRelative()
                          .SetLoops(10, LoopType::Yoyo);
    for (const Ref<StatUIItem>& row : items)
        if (StatUIItem* r = row.Get()) Show(r->tutorPanel, true);
}

void StatsWindow::ShowTutorDamage() {
    if (!TakeStep("Damage_Tutor", 1, 4)) return;
    // The pointed row is picked by position, second in unlocking order, while the dimming below
    // leaves one stat type clear. A change to the rows' order has to keep the two on the same row.
    StatUIItem* pointed = items.size() > 1 ? items[1].Get() : nullptr;
    Stat* stat = pointed ? pointed->stat() : nullptr;
    if (!stat || !stat->CheckCanUpgrade()) {
        // Nothing to pay it with: the step would lock the player in; the tabs stay usable and
        // the step's key keeps it from coming back.
        if (MenuShell* shell = Seam<MenuShell>::Get()) shell->UnlockTabs();
        return;
    }
    if (MenuShell* shell = Seam<MenuShell>::Get()) shell->LockStatsTab();
    Show(shadowBGTutor_1, true);
    for (const Ref<StatUIItem>& row : items)
        if (StatUIItem* r = row.Get())
            Show(r->tutorPanel, r->statType() != StatType::ValueBonusPowerForKill);
    PointAt(*pointed, 6);
}

void StatsWindow::DOScaleBtn() {
    for (const Ref<StatUIItem>& row : items)
        if (StatUIItem* r = row.Get()) Show(r->tutorPanel, r->statType() != StatType::StartPower);
    if (!items.empty())
        if (StatUIItem* first = items[0].Get()) PointAt(*first, 6);
}

void StatsWindow::PointAt(StatUIItem& row, int loops) {
    if (Button* b = row.btnUpgrade.Get())
        Tween::Scale(&b->gameObject(), 1.2f, 0.5f).SetLoops(loops, LoopType::Yoyo);
    row.ShowFinger();
}

void StatsWindow::OnAllItems() {
    for (const Ref<StatUIItem>& row : items)
        if (StatUIItem* r = row.Get()) Show(r->tutorPanel, false);
}

void StatsWindow::OnStatsTab() {
    TabFeedback();
    ShowView(viewStats);
    CloseView(viewInventory);
    if (InventoryView* view = inventoryView.Get()) view->CloseView();
    Tint(true);
}

void StatsWindow::OnInventoryTab() {
    TabFeedback();
    if (InventoryView* view = inventoryView.Get()) view->OpenView();
    ShowView(viewInventory);
    CloseView(viewStats);
    Tint(false);
    // An active finger marks the equipment step as still running, so later visits to the tab skip
    // this cleanup.
    if (GameObject* hand = finger_1.Get(); hand && hand->activeSelf()) {
        hand->SetActive(false);
        fingerMove_.Kill();
        Show(shadowBGTutor, false);
    }
}

void StatsWindow::Tint(bool statsSelected) {
    if (Button* b = btnStats.Get())
        if (Graphic* g = b->targetGraphic.Get())
            g->color = statsSelected ? colorActiveBtn : colorDisactiveBtn;
    if (Button* b = btnInventory.Get())
        if (Graphic* g = b->targetGraphic.Get())
            g->color = statsSelected ? colorDisactiveBtn : colorActiveBtn;
}

}  // namespace vm
