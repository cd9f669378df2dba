// The main window, its tab bar and top bars, and the level map, on a booted game.
#include "ShellFixture.h"
#include "dungeon/LevelUIItem.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/MapLevels.h"
#include "dungeon/StatisticUIItem.h"
#include "platform/engine/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/store/Store.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "player/Player.h"
#include "progression/Quest.h"
#include "progression/QuestManager.h"
#include "progression/SkillPanel.h"
#include "ui/LoadScreenInGame.h"
#include "ui/MainWindow.h"
#include "ui/PanelDown.h"
#include "ui/PanelUp.h"
#include "ui/WindowManager.h"

#include <algorithm>

namespace vm {
namespace {

// Drives the menu of a booted game by taps, raised events and direct calls, then checks which
// windows, tabs and map items are on. Most tests enter through BootInMenu, which raises the opened
// level, lands on the menu and sets `main`. The engine's clock moves only when Seconds runs
// frames, so a check placed straight after a call also proves that the change needs no frame.
// Shown reports false for a window the manager does not have as well as for a hidden one.
bool Shown(WindowType type) {
    const Window* w = WindowManager::Instance()->Find(type);
    return w && w->IsShown();
}

// The null test comes first, so an unset reference counts as inactive and is not dereferenced.
bool Active(const Ref<GameObject>& o) {
    return o && o->activeSelf();
}

class MainMenuTest : public ShellTest {
  protected:
    // A returning player with `opened` levels opened, in the menu once the first frames ran.
    void BootInMenu(int opened) {
        Boot();
        ManagerDung::Instance()->lvl.SetValue(opened);
        // Seconds rounds to whole frames at 60 per second: 0.1 * 60 + 0.5 truncates to 6.
        Seconds(0.1);
        main = MainWindow::Instance();
        ASSERT_NE(main, nullptr);
        // Boot chose the level before the value was raised: land on the menu as a return would.
        LoadScreenInGame::OnFinishLoadForMenu().Raise();
        Seconds(0.6);
    }
    MainWindow* main = nullptr;
};

TEST_F(MainMenuTest, AFreshPlayerGoesStraightIntoLevelOneWithoutTheMenu) {
    // The recorder goes in before Boot, so a Level_Start sent as early as the boot itself is still
    // recorded.
    AnalyticsRecorder& events = AnalyticsRecorder::Install();
    Boot();
    Seconds(0.1);
    MainWindow* window = MainWindow::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsRunMode());
    EXPECT_FALSE(window->mapLevels->IsShown());
    EXPECT_TRUE(Shown(WindowType::LoadScreenInGame));
    // The first start stores the language: English.
    EXPECT_TRUE(Store::Get().HasKey("languageGame"));
    // The fallback of -1 differs from the stored 0, so a missing key cannot pass for English.
    EXPECT_EQ(Store::Get().GetInt("languageGame", -1), 0);
    // `count` is asked before `at`, so a Level_Start without the parameter is passed over and not
    // looked up.
    EXPECT_TRUE(std::any_of(events.events.begin(), events.events.end(), [](const auto& e) {
        return e.name == "Level_Start" && e.params.count("Level") && e.params.at("Level") == 1;
    }));
    Seconds(LoadScreenInGame::kDuration + 0.5);
    EXPECT_EQ(ManagerDung::CurrentLvl(), 1);
    EXPECT_TRUE(ManagerDung::Instance()->isWorkTimer);
    // Level 1 has no overview button.
    EXPECT_FALSE(window->btnNavigation->activeSelf());
    // ShellTest's teardown leaves the analytics alone, so a test that installs a recorder resets
    // them itself.
    Analytics::Instance().Reset();
}

TEST_F(MainMenuTest, TheMapOfAFreshSaveGlowsOnLevelOneAndLocksTheRest) {
    BootInMenu(1);
    MapLevels* map = main->mapLevels.Get();
    ASSERT_EQ(map->levelUIItems.size(), 30u);
    for (int lvl = 1; lvl <= 30; ++lvl) {
        // ItemOf takes the level number, counted from 1, while levelUIItems and dungs are indexed
        // from 0.
        LevelUIItem* item = map->ItemOf(lvl);
        ASSERT_NE(item, nullptr) << lvl;
        SCOPED_TRACE(lvl);
        if (lvl == 1) {
            EXPECT_EQ(item->state(), LevelUIItem::State::Next);
            EXPECT_TRUE(item->IsGlowing());
            EXPECT_TRUE(item->lightItem->gameObject().activeSelf());
        } else {
            // The overlay follows lvl % 5: level 4 gives 4 and must show it, while 5, 10 and on to
            // 30 give 0 and must not. The state and the dead button are the same for both kinds.
            EXPECT_EQ(item->state(), LevelUIItem::State::Locked);
            EXPECT_FALSE(item->btn->interactable);
            // The boss gates show no lock overlay, and still do not react.
            EXPECT_EQ(item->blockPanel->gameObject().activeSelf(), lvl % 5 != 0);
        }
    }
    // Completing level 1 redraws the map at once.
    ManagerDung* manager = ManagerDung::Instance();
    // IncreaseLvlDung takes no level, so the dungeon it completes has to be made current first;
    // dungs[0] is level 1.
    manager->SetCurrentDung(manager->dungs[0]);
    manager->IncreaseLvlDung();
    // No frame runs between the completion and these checks, so the redraw has to happen inside
    // the call.
    EXPECT_EQ(map->ItemOf(1)->state(), LevelUIItem::State::Passed);
    EXPECT_EQ(map->ItemOf(2)->state(), LevelUIItem::State::Next);
    EXPECT_TRUE(map->ItemOf(2)->btn->interactable);
}

TEST_F(MainMenuTest, FocusCentresTheLevelAskedForInTheMapsView) {
    BootInMenu(1);
    MapLevels* map = main->mapLevels.Get();
    // Levels 1 and 5 share one scroll position. Beyond them the value falls as the level rises:
    // from 3608.8 at level 6 to 1544.1 at level 30, about 86 units a level on average.
    EXPECT_EQ(MapLayout::FocusY(1), MapLayout::FocusY(5));
    EXPECT_NEAR(MapLayout::FocusY(6), 3608.8f, 0.1f);
    EXPECT_NEAR(MapLayout::FocusY(30), 1544.1f, 0.1f);
    // The scroll's own position changes with the focus, so the button is measured against the
    // parent, which stays put.
    const GameObject& view = *map->scroll->gameObject().parent();
    for (int lvl : {6, 12, 19, 30}) {
        map->Focus(lvl);
        Seconds(0.05);  // the scroll clamps from the next frame on: it must not move
        const Vec2 button = CanvasRectOf(map->ItemOf(lvl)->gameObject()).center();
        const Vec2 centre = CanvasRectOf(view).center();
        // The button and the view are compared in canvas coordinates, which checks FocusY against
        // the real layout and not only against itself. Only y matters, as the focus is a vertical
        // position.
        EXPECT_NEAR(button.y, centre.y, 1.0f) << lvl;
        EXPECT_NEAR(map->scroll->anchoredPosition.y, MapLayout::FocusY(lvl), 0.5f) << lvl;
    }
}

TEST_F(MainMenuTest, AShortLevelListShowsTheButtonsThatHaveALevelAndHidesTheRest) {
    BootInMenu(1);
    MapLevels* map = main->mapLevels.Get();
    // Three levels put the border between index 2, the last button with a level, and index 3, the
    // first without one.
    const std::vector<DungPtr> some(ManagerDung::Instance()->dungs.begin(),
                                    ManagerDung::Instance()->dungs.begin() + 3);
    map->InitItems(some);
    EXPECT_TRUE(map->levelUIItems[2]->gameObject().activeSelf());
    EXPECT_FALSE(map->levelUIItems[3]->gameObject().activeSelf());
    // Filling the same map again with an empty list must also hide buttons that an earlier list
    // had shown.
    map->InitItems({});
    EXPECT_FALSE(map->levelUIItems[0]->gameObject().activeSelf());
}

TEST_F(MainMenuTest, TabsSwapTheirWindowsOverTheMainWindowAndTheTopBarFollows) {
    BootInMenu(5);
    PanelDown* bar = main->panelDown.Get();
    PanelUp* top = main->panelUp.Get();
    // A tap runs 3 frames with the finger down and 3 after it lifts, so its effect is checked
    // without a further wait.
    Tap(bar->GetBtnPanel(WindowType::StatWindow)->gameObject());
    EXPECT_TRUE(Shown(WindowType::StatWindow));
    EXPECT_FALSE(main->mapLevels->IsShown());
    EXPECT_FALSE(top->btnSetting->gameObject().activeSelf());
    EXPECT_TRUE(top->panelGold->gameObject().activeSelf());
    Tap(bar->GetBtnPanel(WindowType::Shop)->gameObject());
    EXPECT_FALSE(Shown(WindowType::StatWindow));
    EXPECT_TRUE(Shown(WindowType::Shop));
    // The main window stays shown beneath a tab's window; only its map is hidden. That is why the
    // map and the window are checked apart.
    EXPECT_TRUE(Shown(WindowType::MainWindow));
    EXPECT_TRUE(main->panelGem->gameObject().activeSelf());
    int active = 0;
    // Counting over the whole bar catches a tab left active from the earlier press, which a look
    // at the shop's tab alone would miss.
    for (const auto& tab : bar->btnsPanel) active += tab->IsActive() ? 1 : 0;
    EXPECT_EQ(active, 1);
    EXPECT_TRUE(bar->GetBtnPanel(WindowType::Shop)->IsActive());
    Tap(bar->GetBtnPanel(WindowType::MainWindow)->gameObject());
    EXPECT_FALSE(Shown(WindowType::Shop));
    EXPECT_TRUE(main->mapLevels->IsShown());
    EXPECT_TRUE(top->btnSetting->gameObject().activeSelf());
    EXPECT_FALSE(main->panelGem->gameObject().activeSelf());
}

TEST_F(MainMenuTest, TheTabBarTellsTheLayersBelowOfEachPressAndPressesATabTheyAskFor) {
    BootInMenu(5);
    PanelDown* bar = main->panelDown.Get();
    std::vector<WindowType> pressed;
    // `pressed` is declared before the subscription, so it is destroyed after it and outlives the
    // callback that writes to it.
    Subscription told =
        WindowManager::OnTabPressed.Subscribe([&](WindowType type) { pressed.push_back(type); });
    Tap(bar->GetBtnPanel(WindowType::DailyTask)->gameObject());
    // Comparing the whole list proves that one tap is told exactly once.
    EXPECT_EQ(pressed, std::vector<WindowType>{WindowType::DailyTask});
    // The partner quests' pointer asks for its tab this way.
    WindowManager::OnTabPressRequested.Raise(WindowType::Shop);
    // The request is served inside Raise, with no frame run, and it is announced through
    // OnTabPressed just like a finger's press.
    EXPECT_TRUE(Shown(WindowType::Shop));
    EXPECT_EQ(bar->currentWindowType, WindowType::Shop);
    EXPECT_EQ(pressed.back(), WindowType::Shop);
}

TEST_F(MainMenuTest, TheCoverOverTheTabsGoesAtLevelThreeOrAnyJumpPastIt) {
    for (const auto& [opened, covered] : {std::pair{2, true}, {3, false}, {4, false}, {9, false}}) {
        // The value goes from the boot's level to `opened` in one step, so 4 and 9 never pass
        // through 3 on the way.
        BootInMenu(opened);
        EXPECT_EQ(Active(main->panelDown->FakePanel), covered) << opened;
        // At level 2 no daily, shop or partner badge shows, whatever their conditions.
        if (opened == 2) {
            EXPECT_FALSE(Active(main->panelDown->mensenDaily));
            EXPECT_FALSE(Active(main->panelDown->mensenShop));
            EXPECT_FALSE(Active(main->panelDown->mensenOfferWall));
        }
        // Each round needs a fresh game, so the teardown is called by hand. The fixture calls it
        // once more after the last round, when resetting the empty game pointer does nothing.
        TearDown();
    }
}

TEST_F(MainMenuTest, EscapeOnTheMainTabAsksBeforeQuittingAndOnAnotherTabGoesBack) {
    BootInMenu(5);
    main->panelDown->OpenTab(WindowType::DailyTask);
    // Three steps back in a row: the first returns to the main tab, the second opens the quit
    // dialog, the third closes it. Each must report true, meaning that it was handled.
    ASSERT_TRUE(ui->Back());
    EXPECT_EQ(main->panelDown->currentWindowType, WindowType::MainWindow);
    EXPECT_FALSE(main->IsQuitDialogShown());
    ASSERT_TRUE(ui->Back());
    EXPECT_TRUE(main->IsQuitDialogShown());
    // Opening the dialog alone must not ask the engine to quit.
    EXPECT_FALSE(game->engine().quitRequested());
    ASSERT_TRUE(ui->Back());
    EXPECT_FALSE(main->IsQuitDialogShown());
}

TEST_F(MainMenuTest, ALevelStartsFromTheMapAndItsRunScreenReplacesTheMenu) {
    BootInMenu(3);
    Tap(main->mapLevels->ItemOf(2)->btn->gameObject());
    // The level is current as soon as it is tapped; the run screen is checked only after the load
    // screen's time has passed.
    EXPECT_EQ(ManagerDung::CurrentLvl(), 2);
    Seconds(LoadScreenInGame::kDuration + 0.5);
    EXPECT_TRUE(main->IsRunMode());
    EXPECT_FALSE(main->mapLevels->IsShown());
    EXPECT_TRUE(main->panelStatistic->gameObject().activeSelf());
    EXPECT_TRUE(main->btnNavigation->activeSelf());
    // A maximum above zero shows that the counter was filled from the level.
    EXPECT_GT(main->panelStatistic->roomCounter->max, 0.0f);
}

// Boots by hand because BootInMenu raises the menu event again and runs on for 36 frames, while
// this test needs the map's first showing.
TEST_F(MainMenuTest, TheMapPointsAFingerOnceAtLevelTwoThenTheNextLevelsMarkerBounces) {
    Boot();
    ManagerDung::Instance()->lvl.SetValue(2);
    Seconds(0.1);  // the menu's first showing
    MapLevels* map = MainWindow::Instance()->mapLevels.Get();
    EXPECT_TRUE(map->finger->gameObject().activeSelf());
    // The flag is already stored while the finger still points, so leaving early does not bring
    // the finger back.
    EXPECT_EQ(Store::Get().GetInt(MapLevels::kTutorKey), 1);
    Seconds(16.1);
    EXPECT_FALSE(map->finger->gameObject().activeSelf());
    // On this second showing the stored flag keeps the finger away, and level 2's marker is shown.
    map->ShowMap();
    EXPECT_FALSE(map->finger->gameObject().activeSelf());
    EXPECT_TRUE(map->ItemOf(2)->galIcon->gameObject().activeSelf());
    Seconds(0.25);
    const float y = map->ItemOf(2)->galIcon->anchoredPosition.y;
    // The bounds are strict: 15 frames in, a marker resting at exactly 160 or 200 fails.
    EXPECT_GT(y, 160.0f);
    EXPECT_LT(y, 200.0f);
}

TEST_F(MainMenuTest,
       AClaimableDailyQuestTurnsMapTapsIntoAPointerAtTheDailyTabFromLevelFiveToFourteen) {
    // 8: inside 5..14, and no partner invitation (shown at 7) over the map.
    for (const auto& [opened, starts] : {std::pair{8, false}, {15, true}, {3, true}}) {
        BootInMenu(opened);
        QuestManager* quests = QuestManager::Instance();
        ASSERT_FALSE(quests->quests.empty());
        // The state is forced, then CheckMensen confirms that the quest counts as claimable.
        // Without that, levels 15 and 3 would start for the wrong reason and prove nothing about
        // the range.
        quests->quests.front()->currentState = StateQuest::Complete;
        ASSERT_TRUE(quests->CheckMensen());
        // The map is focused on the next level: the one in view.
        Tap(main->mapLevels->ItemOf(opened)->btn->gameObject());
        // The two outcomes exclude each other: at 8 the finger shows and no load screen opens, at
        // 15 and 3 the load screen opens and the finger stays hidden.
        EXPECT_EQ(Shown(WindowType::LoadScreenInGame), starts) << opened;
        EXPECT_EQ(main->panelDown->fingerDaily->gameObject().activeSelf(), !starts) << opened;
        TearDown();
    }
}

}  // namespace
}  // namespace vm
