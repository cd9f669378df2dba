// A first session played the way a player plays it, headless: level 1 walked by scripted
// joystick input to the finish, the results answered with a press on their menu button, then
// in the menu a stat upgrade bought and a daily quest claimed, each by a press on the screen.
#include "dungeon/EndOfRunFixture.h"
#include "dungeon/StatisticWindow.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "progression/DailyWindow.h"
#include "progression/QuestManager.h"
#include "progression/QuestUiItem.h"
#include "progression/Stat.h"
#include "progression/StatUIItem.h"
#include "progression/StatsConfig.h"
#include "progression/StatsWindow.h"
#include "root/RunAutopilot.h"

#include "ui/MainWindow.h"
#include "ui/PanelDown.h"
namespace vm {
namespace {

class MenuRoundTripTest : public EndOfRunTest {
  protected:
    void SetUp() override {
        EndOfRunTest::SetUp();
        ui = &game->engine().AddSystem<UiEventSystem>(scene());
    }
    // A finger pressing the centre of `o` and lifting, as the desktop front end reports it.
    void Tap(const GameObject& o) {
        const Vec2 c = CanvasRectOf(o).center();
        const Vec2 at{c.x, CanvasScaler::kDefaultReference.y - c.y};
        InputSystem::Current()->FeedPointerDown(kMousePointer, at);
        ui->PointerDown(0, at);
        Seconds(0.05);
        InputSystem::Current()->FeedPointerUp(kMousePointer, at);
        ui->PointerUp(0, at);
        Seconds(0.05);
    }
    UiEventSystem* ui = nullptr;
};

TEST_F(MenuRoundTripTest, LevelOneToTheResultsAndBackThenAnUpgradeAndAClaimByTouch) {
    ASSERT_TRUE(StartLevelRun(1));
    RunAutopilot pilot;
    StatisticWindow& results = WindowOf<StatisticWindow>(WindowType::StatisticWindow);
    for (int frame = 0; frame < 60 * 240 && !results.IsShown(); ++frame) {
        pilot.Tick(1.0f / 60.0f);
        game->engine().Frame(1.0 / 60.0);
    }
    ASSERT_TRUE(results.IsShown()) << "level 1 finished: " << pilot.activity();
    Seconds(StatisticWindow::kRevealDelay + 4.0);
    ASSERT_TRUE(Pressable(results.btnMainMenu.Get()));
    Tap(results.btnMainMenu->gameObject());
    EXPECT_FALSE(results.IsShown());
    EXPECT_TRUE(LoadScreenShown());
    Seconds(LoadScreenInGame::kDuration + 0.2);
    EXPECT_FALSE(LoadScreenShown());
    EXPECT_EQ(scene().FindObjectOfType<FinishRoom>(), nullptr);
    EXPECT_EQ(manager().GetMaxOpenedLvl(), 2) << "level 2 is next";

    // The hero screen, chosen on the tab bar (the tabs are still covered at this level, so the
    // bar is asked directly): the first row's upgrade, paid with the run's gold.
    PanelDown& tabs = *MainWindow::Instance()->panelDown;
    tabs.OpenTab(WindowType::StatWindow);
    Seconds(0.1);
    StatsWindow& stats = WindowOf<StatsWindow>(WindowType::StatWindow);
    StatUIItem& first = *stats.items[0];
    Stat& stat = *first.stat();
    const float price = stat.GetCurrentCost()[ResourceType::Gold];
    if (Gold() < price) wallet().Add(Cost(std::pair{ResourceType::Gold, price}));
    const int lvl = stat.GetLvlStat();
    const float gold = Gold();
    Tap(first.btnUpgrade->gameObject());
    EXPECT_EQ(stat.GetLvlStat(), lvl + 1);
    EXPECT_FLOAT_EQ(Gold(), gold - price);

    // The daily quests: the kill quest, done in the run or finished here, claimed by a touch.
    QuestManager& quests = *QuestManager::Instance();
    for (const QuestPtr& q : quests.quests)
        if (q->questType == QuestType::KillEnemy) q->UpdateProgress(q->maxProgress);
    tabs.OpenTab(WindowType::DailyTask);
    Seconds(0.1);
    DailyWindow& daily = WindowOf<DailyWindow>(WindowType::DailyTask);
    QuestUiItem* kill = nullptr;
    for (const Ref<QuestUiItem>& row : daily.items)
        if (row->quest->questType == QuestType::KillEnemy) kill = row.Get();
    ASSERT_NE(kill, nullptr);
    const float before = Gold();
    Tap(kill->claimBtn->gameObject());
    EXPECT_EQ(kill->quest->currentState, StateQuest::Claimed);
    EXPECT_FLOAT_EQ(Gold(), before + kill->quest->reward[ResourceType::Gold]);
    EXPECT_TRUE(kill->claimedObj->activeSelf());
}

}  // namespace
}  // namespace vm
