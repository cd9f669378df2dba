// Pause in a run, the settings and the language, delete data; the run's counters panel.
#include "ShellFixture.h"
#include "core/MenuShell.h"
#include "core/Seam.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/RoomDung.h"
#include "dungeon/StatisticUIItem.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/store/Store.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "services/AudioManager.h"
#include "ui/LanguagePanel.h"
#include "ui/LoadScreenInGame.h"
#include "ui/Localization.h"
#include "ui/MainWindow.h"
#include "ui/PauseWindow.h"
#include "ui/SettingWindow.h"
#include "ui/WindowManager.h"

#include <algorithm>

namespace vm {
namespace {

// Exercises a run and the settings window on top of the booted shell: pausing, going home, leaving
// after a death, the counters, the switches, the language and the wipe of the data. ShellRunTest
// opens three levels and can start a run; SettingsTest goes on from the same setup to the menu and
// opens the settings by a tap. The time scale, the analytics and the language table are reached
// statically and not through the fixture's game, so they are put back by the teardown or by the
// test that changed them. Find returns the base Window, which tests cast when they need the pause
// window's own buttons.
Window* Find(WindowType type) {
    return WindowManager::Instance()->Find(type);
}

class ShellRunTest : public ShellTest {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests use `main` without
    // checking it.
    void SetUp() override {
        Boot();
        ManagerDung::Instance()->lvl.SetValue(3);
        Seconds(0.1);
        main = MainWindow::Instance();
        ASSERT_NE(main, nullptr);
    }
    void TearDown() override {
        // A test that stops early while paused could leave the scale at 0, so it is set back here,
        // before the base teardown destroys the game.
        Time::SetTimeScale(1.0f);
        Analytics::Instance().Reset();
        ShellTest::TearDown();
    }
    // Starts the level by a direct call, not through the map, then waits out the load screen. A
    // failed ASSERT in here leaves this helper only, not the test that called it.
    void StartRun(int lvl) {
        ASSERT_TRUE(ManagerDung::Instance()->StartLevelRun(lvl));
        Seconds(LoadScreenInGame::kDuration + 0.5);
        ASSERT_TRUE(main->IsRunMode());
    }
    GameObject& PauseButton() { return main->panelUpInGame->btnPause->gameObject(); }
    MainWindow* main = nullptr;
};

TEST_F(ShellRunTest, PauseStopsTimeAndASwitchInItFlipsAtOnce) {
    StartRun(2);
    Tap(PauseButton());
    auto* pause = dynamic_cast<PauseWindow*>(Find(WindowType::PauseWindow));
    ASSERT_TRUE(pause->IsShown());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // The switch's first value is not assumed: it is read here, and the later checks follow
    // whichever way it flips.
    const int before = AudioManager::Instance()->onSound;
    Tap(pause->switches.btnSound->gameObject());
    EXPECT_NE(AudioManager::Instance()->onSound, before);
    // Holds the knob's expected x for the new state: 45 when the sound is on, -45 when it is not.
    const float off = AudioManager::Instance()->onSound == 1 ? 45.0f : -45.0f;
    auto* knob = pause->switches.soundPanel.imageMove->gameObject().GetComponent<RectTransform>();
    // Exact equality after nothing but the tap's frames: time stands still in pause, so the knob
    // has to be placed at its end and not slid there.
    EXPECT_EQ(knob->anchoredPosition.x, off);
    EXPECT_EQ(pause->switches.soundPanel.imageBG->sprite,
              AudioManager::Instance()->onSound == 1 ? "ToggleTrackOn" : "ToggleTrackOff");
    Tap(pause->btnResume->gameObject());
    EXPECT_FALSE(pause->IsShown());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(ShellRunTest, HomeFromPauseLandsOnTheMenuWithTheRunClosed) {
    // Installed after the boot but before the run, which is early enough for Level_Exit; the
    // teardown resets it.
    AnalyticsRecorder& events = AnalyticsRecorder::Install();
    StartRun(2);
    Tap(PauseButton());
    auto* pause = dynamic_cast<PauseWindow*>(Find(WindowType::PauseWindow));
    Tap(pause->btnHome->gameObject());
    // Time, the run's timer and the exit event are checked straight after the tap, before the load
    // screen has run its course. The menu itself is checked only after that.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(ManagerDung::Instance()->isWorkTimer);
    EXPECT_TRUE(std::any_of(events.events.begin(), events.events.end(),
                            [](const auto& e) { return e.name == "Level_Exit"; }));
    Seconds(LoadScreenInGame::kDuration + 0.5);
    EXPECT_FALSE(main->IsRunMode());
    EXPECT_TRUE(main->mapLevels->IsShown());
    EXPECT_FALSE(main->panelStatistic->gameObject().activeSelf());
}

TEST_F(ShellRunTest, AFallenHeroCannotPauseAndLeavingTheRunNeverOpensItsDefeatOverTheMenu) {
    StartRun(2);
    Player::Instance()->Death();
    // The tap lands on the button as usual. The refusal has two halves: no window opens, and time
    // keeps running.
    Tap(PauseButton());
    EXPECT_FALSE(Find(WindowType::PauseWindow)->IsShown());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // Any way back to the menu within the defeat's delay ends the run's calls with it.
    ManagerDung::Instance()->DestroyDung();
    // Opening the load screen with no level started is the way back to the menu, here without
    // passing through the pause window.
    WindowManager::Instance()->OpenWindow(WindowType::LoadScreenInGame);
    Seconds(LoadScreenInGame::kDuration + 0.5);
    EXPECT_FALSE(Find(WindowType::DefeatWindow)->IsShown());
    EXPECT_FALSE(main->IsRunMode());
}

TEST_F(ShellRunTest, EveryReturnToTheMenuClosesTheRunsWindows) {
    StartRun(2);
    // The windows are opened directly, whatever would open them in play, so that all five are up
    // at once when the return begins.
    for (WindowType type :
         {WindowType::DefeatWindow, WindowType::StatisticWindow, WindowType::FontainWindow,
          WindowType::BossWindow, WindowType::NotEnoughMoneyWindow})
        WindowManager::Instance()->OpenWindow(type);
    WindowManager::Instance()->OpenWindow(WindowType::LoadScreenInGame);
    Seconds(LoadScreenInGame::kDuration + 0.5);
    // This list has to match the one above: a type added only there would be opened but never
    // checked.
    for (WindowType type :
         {WindowType::DefeatWindow, WindowType::StatisticWindow, WindowType::FontainWindow,
          WindowType::BossWindow, WindowType::NotEnoughMoneyWindow})
        EXPECT_FALSE(Find(type)->IsShown()) << WindowTypeName(type);
}

TEST_F(ShellRunTest, TheRunPanelCountsRoomsKillsAndChestsOutOfTheLevelsTotals) {
    StartRun(2);
    PanelStatistic* panel = main->panelStatistic.Get();
    // Compares the pointers, not the values: the rooms have to write to the very counter that the
    // panel shows.
    EXPECT_EQ(RoomDung::roomCounter.Get(), panel->roomCounter.Get());
    EXPECT_EQ(panel->enemyCounter->max, float(ManagerDung::Instance()->GetMaxCountEnemies()));
    // The counts go in through the MenuShell seam and not through the panel, so the link between
    // the two is tested as well.
    Seam<MenuShell>::Get()->CountKill();
    Seam<MenuShell>::Get()->CountChest();
    EXPECT_EQ(panel->enemyCounter->currentValue, 1.0f);
    EXPECT_EQ(panel->chestCounter->currentValue, 1.0f);
    // The show button slides it out and back.
    const float x = panel->gameObject().GetComponent<RectTransform>()->anchoredPosition.x;
    Tap(panel->btnShow->gameObject());
    Seconds(0.5);
    EXPECT_FALSE(panel->isShow);
    // The expected place is measured from the x read before the tap, so the check does not depend
    // on where the layout puts the panel.
    EXPECT_NEAR(panel->gameObject().GetComponent<RectTransform>()->anchoredPosition.x,
                x + PanelStatistic::kSlide, 0.5f);
}

TEST_F(ShellRunTest, EscapeInARunPauses) {
    StartRun(2);
    // No frame runs between Back and the check, so the pause window has to open within the call.
    ASSERT_TRUE(ui->Back());
    EXPECT_TRUE(Find(WindowType::PauseWindow)->IsShown());
    ASSERT_TRUE(ui->Back());  // and again resumes
    EXPECT_FALSE(Find(WindowType::PauseWindow)->IsShown());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// Adds the way from the booted game to the open settings window. The base setup does not end on
// the menu, because the boot chose its level before three levels were opened, so the menu event is
// raised before the settings button is tapped.
class SettingsTest : public ShellRunTest {
  protected:
    void SetUp() override {
        ShellRunTest::SetUp();
        LoadScreenInGame::OnFinishLoadForMenu().Raise();
        Seconds(0.6);
        Tap(main->panelUp->btnSetting->gameObject());
        settings = SettingWindow::Instance();
        ASSERT_TRUE(settings->IsShown());
    }
    SettingWindow* settings = nullptr;
};

TEST_F(SettingsTest, ASwitchAnimatesOutsidePauseAndTheWindowReopensWhole) {
    auto* knob =
        settings->switches.musicPanel.imageMove->gameObject().GetComponent<RectTransform>();
    const float x = knob->anchoredPosition.x;
    Tap(settings->switches.btnMusic->gameObject());
    EXPECT_EQ(Store::Get().GetInt(AudioManager::kMusicKey, 1), AudioManager::Instance()->onMusic);
    // With x at 45 the target is -45, and the check accepts -105 to 15. A knob that has not moved
    // is 90 away and fails, while one partly across passes.
    EXPECT_NEAR(knob->anchoredPosition.x, -x, 60.0f);  // on its way after the tap's frames
    Seconds(0.2);
    // By now the slide has ended, so the knob must sit exactly on the mirrored position.
    EXPECT_EQ(knob->anchoredPosition.x, -x);
    Tap(settings->btnClose->gameObject());
    EXPECT_FALSE(settings->IsShown());
    Tap(main->panelUp->btnSetting->gameObject());
    EXPECT_TRUE(settings->IsShown());
    // The window must come back fully opaque, whatever closing it did to its alpha.
    EXPECT_EQ(settings->canvasGroup->alpha, 1.0f);
}

TEST_F(SettingsTest, ChoosingFrenchStoresItAndRelabelsTheScreenAtOnce) {
    LanguagePanel* languages = LanguagePanel::Instance();
    EXPECT_EQ(languages->txtOnMainBtn->text, "English");
    Tap(languages->btnMain->gameObject());
    ASSERT_TRUE(languages->isShow);
    GameObject* french = nullptr;
    // The item is only remembered in the loop and tapped after it, so the tap's frames do not run
    // while the list is being walked.
    for (auto* item : scene().FindObjectsOfType<LanguageItemBtn>())
        if (item->language == LanguageGame::French) french = &item->gameObject();
    ASSERT_NE(french, nullptr);
    Tap(*french);
    EXPECT_FALSE(languages->isShow);
    // Stored as a number: French is 3, as English is 0.
    EXPECT_EQ(Store::Get().GetInt(Localization::kLanguageKey), 3);
    EXPECT_EQ(LocalizationTable::Instance().language(), LanguageGame::French);
    EXPECT_EQ(languages->txtOnMainBtn->text, "French");
    // A literal word proves that the text is really French. The title below is compared with the
    // table, so it follows a change of wording.
    EXPECT_EQ(main->panelUp->txtLevel->text, "Donjon");
    const Text* title = scene().Find("UI/SettingWindow/Card/Title")->GetComponent<Text>();
    EXPECT_EQ(title->text, LocalizationTable::Instance().Get("Window_title_SettingWindow"));
    // The table is a shared instance, so English is put back for the tests that run after this
    // one.
    LocalizationTable::Instance().SetLanguage(LanguageGame::English);
}

TEST_F(SettingsTest, DeleteDataWipesTheStoreRightBeforeQuittingAndKeepsItEmpty) {
    // The key and the buffered event are planted so that the wipe has something to remove in both
    // places.
    Store::Get().SetInt("AgreePolicy", 1);
    Analytics::Instance().LogEvent("Buffered_Before_Delete");
    Tap(settings->btnDeleteData->gameObject());
    InfoWindow* info = settings->infoWindow.Get();
    ASSERT_TRUE(info->IsShown());
    EXPECT_EQ(info->inputField->text(), InfoWindow::kPreparedText);
    Tap(info->btnSend->gameObject());
    ConfirmWindow* confirm = settings->confirmWindow.Get();
    ASSERT_TRUE(confirm->IsShown());
    Tap(confirm->btnConfirm->gameObject());
    // Once confirmed, the way back is closed: No stops reacting while the bar fills.
    EXPECT_FALSE(confirm->btnNo->interactable);
    // Not yet: the bar fills first, and the game goes on until then.
    EXPECT_TRUE(Store::Get().HasKey("AgreePolicy"));
    EXPECT_FALSE(game->engine().quitRequested());
    Seconds(ConfirmWindow::kFillSeconds + 0.1);
    EXPECT_TRUE(game->engine().quitRequested());
    EXPECT_FALSE(Store::Get().HasKey("AgreePolicy"));
    // The event logged before the wipe must be gone from the buffer too.
    EXPECT_EQ(Analytics::Instance().BufferedCount(), 0u);
    // What the game writes on its way out does not bring a key back.
    Store::Get().SetInt("OpennedLevelDung", 7);
    // SetInt ran after the wipe and still left no key, so the store has to ignore writes from then
    // on.
    EXPECT_FALSE(Store::Get().HasKey("OpennedLevelDung"));
}

}  // namespace
}  // namespace vm
