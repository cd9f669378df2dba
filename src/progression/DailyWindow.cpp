/*
 * Shows the daily quests as a sorted list of rows with a countdown. Init hands the manager's
 * quests to the rows, and ShowWindow sorts them, places them and runs the tutorial step if it is
 * due. The order of items is shared state: SortItems rearranges the vector itself, and Place and
 * ShowTutorPart then work from the new order. While isShow is set, Update refreshes the countdown
 * each frame.
 */
#include "progression/DailyWindow.h"

#include "core/DayCountdown.h"
#include "dungeon/ManagerDung.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/store/Store.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/QuestManager.h"
#include "progression/QuestUiItem.h"

#include <algorithm>

namespace vm {

namespace {

QuestUiItem* RowOf(const Ref<QuestUiItem>& r) {
    return r.Get();
}

StateQuest StateOf(const Ref<QuestUiItem>& r) {
    const QuestUiItem* row = r.Get();
    // A missing row or one without a quest counts as Claimed, which puts it in the last group when
    // sorting.
    return row && row->quest ? row->quest->currentState : StateQuest::Claimed;
}

}  // namespace

void DailyWindow::Awake() {
    Window::Awake();
    RegisterInstance(this);
}

void DailyWindow::Start() {
    LocalizationTable::Instance().onLanguageChanged.SubscribeForever(
        [self = Ref<DailyWindow>(this)](LanguageGame) {
            if (DailyWindow* w = self.Get()) w->ChangeLocalization();
        });
}

void DailyWindow::Update() {
    if (isShow) UpdateTime();
}

void DailyWindow::Init() {
    strTimer = LocalizationTable::Instance().Get("TimerTxt");
    QuestManager* manager = QuestManager::Instance();
    if (!manager) return;
    std::vector<QuestPtr> others;
    QuestPtr allDaily;
    for (const QuestPtr& q : manager->quests) {
        // Only the first all-daily quest is set apart; a further one would be listed among the
        // others.
        if (q->questType == QuestType::CompleteAllDaily && !allDaily)
            allDaily = q;
        else
            others.push_back(q);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        QuestUiItem* row = RowOf(items[i]);
        if (!row) continue;
        // Row 0 gets the all-daily quest and row i gets others[i - 1], so row 1 shows others[0].
        // The test for 0 comes first because i is unsigned and i - 1 would wrap. Quests beyond the
        // last row are not shown.
        QuestPtr quest = i == 0 ? allDaily : i - 1 < others.size() ? others[i - 1] : nullptr;
        // A row without a quest is not shown rather than shown empty.
        row->gameObject().SetActive(quest != nullptr);
        row->Init(quest);
    }
    Place();
}

void DailyWindow::SortItems() {
    // Higher state values come first, and the stable sort keeps rows of equal state in their
    // former order. The all-daily row may leave index 0 here; Place still puts it on top.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return int(StateOf(a)) > int(StateOf(b));
    });
    Place();
}

void DailyWindow::Place() {
    // The all-daily row on the first place, the others after it in list order.
    std::size_t slot = 1;
    for (const Ref<QuestUiItem>& r : items) {
        QuestUiItem* row = r.Get();
        if (!row) continue;
        // Only the other rows use up a slot number, so they fill places 1, 2, 3 without a gap
        // wherever the all-daily row stands in items.
        const std::size_t at = row->IsAllDaily() ? 0 : slot++;
        if (at >= slotY.size()) continue;
        if (RectTransform* rect = row->gameObject().GetComponent<RectTransform>())
            rect->anchoredPosition.y = slotY[at];
    }
}

void DailyWindow::ShowWindow() {
    CheckScale();
    SortItems();
    Window::ShowWindow();
    isShow = true;
    // Has to be read before ShowTutorPart, which sets UI_Tutor to 1; afterwards the shadow would
    // be off on the very visit that runs the tutorial.
    if (GameObject* shadow = blockShadow.Get())
        shadow->SetActive(Store::Get().GetInt("UI_Tutor", 0) == 0);
    ShowTutorPart();
    UpdateTime();
}

void DailyWindow::HideWindow() {
    Window::HideWindow();
    isShow = false;
}

void DailyWindow::CheckScale() {
    if (ManagerDung::MaxOpenedLvl() < 5) return;
    for (const Ref<QuestUiItem>& r : items)
        if (QuestUiItem* row = r.Get(); row && StateOf(r) == StateQuest::Complete) row->MiniScale();
}

void DailyWindow::ShowTutorPart() {
    IKeyValueStore& store = Store::Get();
    if (store.GetInt("UI_Tutor", 0) != 0 || ManagerDung::MaxOpenedLvl() != 3) return;
    // Stored before any row is touched, so the step counts as done even if it returns early below.
    store.SetInt("UI_Tutor", 1);
    (void)store.Save();
    const bool anyComplete = std::any_of(items.begin(), items.end(), [](const auto& r) {
        return StateOf(r) == StateQuest::Complete;
    });
    if (!anyComplete) {
        // With nothing to claim, only the row at index 1 of the sorted list is left open, and its
        // quest is then advanced so that there is something to point at.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (QuestUiItem* row = RowOf(items[i])) row->EnableBlock(i != 1);
        QuestUiItem* pointed = items.size() > 1 ? RowOf(items[1]) : nullptr;
        if (!pointed || !pointed->quest) return;
        // Passes just the missing amount: a quest at 2 of 5 gets 3.
        pointed->quest->UpdateProgress(pointed->quest->maxProgress - pointed->quest->progress);
        pointed->PulseClaim();
        pointed->ShowFinger();
        return;
    }
    // Every claimable row stays open and is pointed at, whatever its kind.
    for (const Ref<QuestUiItem>& r : items) {
        QuestUiItem* row = r.Get();
        if (!row) continue;
        const bool complete = StateOf(r) == StateQuest::Complete;
        row->EnableBlock(!complete);
        if (complete) {
            row->PulseClaim();
            row->ShowFinger();
        }
    }
}

void DailyWindow::UpdateItems() {
    for (const Ref<QuestUiItem>& r : items)
        if (QuestUiItem* row = r.Get()) row->UpdateItem();
}

void DailyWindow::UpdateTime() {
    QuestManager* manager = QuestManager::Instance();
    // Uses the cached label, so the table is not searched every frame; ChangeLocalization renews
    // it when the language changes.
    if (Text* t = txtTimer.Get(); t && manager)
        t->SetText(strTimer + " " + FormatDayCountdown(manager->GetTimeLeft()));
}

void DailyWindow::ChangeLocalization() {
    strTimer = LocalizationTable::Instance().Get("TimerTxt");
}

}  // namespace vm
