// The daily quests screen as a player meets it in the menu: five rows with the all-daily quest
// on top, the counters and the countdown, a claim that pays once, and the tutorial's pointing.
#include "core/DayCountdown.h"
#include "dungeon/EndOfRunFixture.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/store/Store.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/DailyWindow.h"
#include "progression/QuestManager.h"
#include "progression/QuestUiItem.h"

namespace vm {
namespace {

// Drives the menu through the real window, so each test goes through opening, row building and
// layout. The saved keys, level and quest progress that a case needs are set before Open() when
// the window has to see them as it opens.
class DailyScreenTest : public EndOfRunTest {
  protected:
    DailyWindow& Open() {
        WindowManager::Instance()->OpenWindow(WindowType::DailyTask);
        Seconds(0.2);
        return WindowOf<DailyWindow>(WindowType::DailyTask);
    }
    // Finds a row by its quest's kind, not its index, because the rows are sorted. If there is no
    // match, it records a failure and returns the first row so the reference stays valid; this
    // needs a list that is not empty.
    QuestUiItem& RowOf(DailyWindow& w, QuestType type) {
        for (const Ref<QuestUiItem>& row : w.items)
            if (row->quest && row->quest->questType == type) return *row;
        ADD_FAILURE() << "no row";
        return *w.items[0];
    }
    // A larger y is higher on the screen, so "below" is tested as a smaller value.
    static float Y(const QuestUiItem& row) {
        return row.gameObject().GetComponent<RectTransform>()->anchoredPosition.y;
    }
    // Adds only what is still missing, so a quest standing at 3 of 4 receives 1.
    void Complete(Quest& q) { q.UpdateProgress(q.maxProgress - q.progress); }
};

TEST_F(DailyScreenTest, FiveRowsWithTheAllDailyQuestOnTopAndTheCountdown) {
    Seconds(0.1);  // the quest manager's start fills the rows
    DailyWindow& w = Open();
    ASSERT_EQ(w.items.size(), 5u);
    const QuestUiItem& top = RowOf(w, QuestType::CompleteAllDaily);
    for (const Ref<QuestUiItem>& row : w.items) {
        ASSERT_NE(row->quest, nullptr);
        if (row.Get() != &top) {
            EXPECT_LT(Y(*row), Y(top));
        }
    }
    // The label's wording comes from the table, so only the shape of the text is fixed here.
    const std::string prefix = LocalizationTable::Instance().Get("TimerTxt") + " ";
    ASSERT_EQ(w.txtTimer->text.substr(0, prefix.size()), prefix);
    EXPECT_EQ(w.txtTimer->text.size(), prefix.size() + 8);  // hh:mm:ss
}

TEST_F(DailyScreenTest, TheCountdownShowsHoursMinutesSecondsWithinOneDay) {
    // The time is cut down, not rounded: 59.9 gives 00:00:59. Negative values show zero, and 90000
    // seconds (25 hours) stops at 23:59:59.
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{3 * 3600 + 4 * 60 + 5, "03:04:05"},
                 {0.0f, "00:00:00"},
                 {-40.0f, "00:00:00"},
                 {86400.0f + 3600.0f, "23:59:59"},
                 {59.9f, "00:00:59"}};
    for (const auto& c : cases) EXPECT_EQ(FormatDayCountdown(c.seconds), c.shown) << c.seconds;
}

TEST_F(DailyScreenTest, AClaimPaysOnceAndTheRowThenShowsOnlyItsMark) {
    Seconds(0.1);
    DailyWindow& w = Open();
    QuestUiItem& kill = RowOf(w, QuestType::KillEnemy);
    EXPECT_TRUE(kill.goBtn->gameObject().activeSelf());
    EXPECT_FALSE(kill.claimBtn->gameObject().activeSelf());
    // Three of four leaves the quest unfinished, and the text must change while the window is
    // already open.
    kill.quest->UpdateProgress(3.0f);
    EXPECT_EQ(kill.txtDiscription->text, LocalizationTable::Instance().Get("Quest_info_KillEnemy") +
                                             " <color=#FFD954>3</color><color=#00FF07>/4</color>");
    Complete(*kill.quest);
    EXPECT_TRUE(kill.claimBtn->gameObject().activeSelf());
    EXPECT_FALSE(kill.goBtn->gameObject().activeSelf());
    // Gold is read before the press, so only the difference made by the claim is tested.
    const float gold = Gold();
    const float reward = kill.quest->reward[ResourceType::Gold];
    kill.claimBtn->Press();
    EXPECT_FLOAT_EQ(Gold(), gold + reward);
    EXPECT_FALSE(kill.claimBtn->gameObject().activeSelf()) << "no claim button once claimed";
    EXPECT_TRUE(kill.claimedObj->activeSelf());
    // The hidden button can no longer be pressed, so the handler is called directly: the rule of
    // paying once must not depend on the button.
    kill.OnClaimPressed();
    EXPECT_FLOAT_EQ(Gold(), gold + reward) << "a second claim pays nothing";
    EXPECT_EQ(RowOf(w, QuestType::CompleteAllDaily).quest->progress, 1.0f);
}

TEST_F(DailyScreenTest, ALanguageSwitchKeepsTheCounterInTheDescription) {
    Seconds(0.1);
    DailyWindow& w = Open();
    QuestUiItem& kill = RowOf(w, QuestType::KillEnemy);
    kill.quest->UpdateProgress(2.0f);
    LocalizationTable::Instance().SetLanguage(LanguageGame::German);
    EXPECT_EQ(kill.txtDiscription->text,
              QuestUiItem::Description(*kill.quest,
                                       LocalizationTable::Instance().Get("Quest_info_KillEnemy")));
    // The comparison above would still hold if Description() lost the number on both sides, so the
    // counter 2 is looked for on its own.
    EXPECT_NE(kill.txtDiscription->text.find(">2<"), std::string::npos);
    // The table is reached through a shared instance, so the language is put back before the test
    // ends.
    LocalizationTable::Instance().SetLanguage(LanguageGame::English);
}

TEST_F(DailyScreenTest, CompleteRowsComeFirstBelowTheAllDailyRow) {
    Seconds(0.1);
    QuestManager& quests = *QuestManager::Instance();
    // Completed before the window opens, so the order is the one chosen on opening.
    Complete(*quests.quests[2]);
    DailyWindow& w = Open();
    const QuestUiItem& done = RowOf(w, quests.quests[2]->questType);
    for (const Ref<QuestUiItem>& row : w.items) {
        // The all-daily row is left out because it stays on top even when another quest is
        // complete.
        if (!row->IsAllDaily() && row.Get() != &done) {
            EXPECT_LT(Y(*row), Y(done));
        }
    }
}

TEST_F(DailyScreenTest, TheTutorialPointsAtTheCompleteRowWhateverItsKind) {
    Seconds(0.1);
    manager().lvl.SetValue(3);
    // Zero marks the pointing as not yet shown; opening the window must turn it into 1.
    Store::Get().SetInt("UI_Tutor", 0);
    QuestManager& quests = *QuestManager::Instance();
    Quest* room = nullptr;
    for (const QuestPtr& q : quests.quests)
        if (q->questType == QuestType::TakingRoom) room = q.get();
    ASSERT_NE(room, nullptr);
    Complete(*room);
    DailyWindow& w = Open();
    for (const Ref<QuestUiItem>& row : w.items) {
        const bool complete = row->quest->currentState == StateQuest::Complete;
        // The block panel covers the rows that are not complete, so the finger and the panel are
        // exact opposites in each row.
        EXPECT_EQ(row->blockPanel->activeSelf(), !complete);
        EXPECT_EQ(row->FingerShown(), complete);
    }
    EXPECT_EQ(Store::Get().GetInt("UI_Tutor", 0), 1);
}

}  // namespace
}  // namespace vm
