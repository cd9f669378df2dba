// The start scene: the consent gate and the main scene built behind the loading bar.
#include "ShellFixture.h"
#include "dungeon/LevelUIItem.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/MapLevels.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/store/Store.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "root/SceneLoader.h"
#include "ui/LanguagePanel.h"
#include "ui/LoadScreenInGame.h"
#include "ui/MainWindow.h"
#include "ui/PauseWindow.h"
#include "ui/PrivacyPolicyWindow.h"
#include "ui/SettingWindow.h"
#include "ui/WindowManager.h"

#include <algorithm>

namespace vm {
namespace {

// Takes the game from the start scene through the consent window and the staged loading to level 1
// or the menu. The setup installs the recorder before the boot, so that events sent while booting
// are kept, then reaches the consent window through the scene loader. MainWindow::Instance() is
// null until the loader has built the main scene, so the tests fetch it only after loading.
// Seconds and Tap run the frames on which the toggles, the bar and the load screen advance. The
// last test boots its own game, since it has to write to the store before the first frame.
class StartSceneTest : public ShellTest {
  protected:
    void SetUp() override {
        events = &AnalyticsRecorder::Install();
        Boot(/*startScene=*/true);
        loader = SceneLoader::Instance();
        ASSERT_NE(loader, nullptr);
        consent = loader->privacyPolicyWindow.Get();
    }
    void TearDown() override {
        // The recorder installed in SetUp is dropped before the base teardown destroys the game.
        Analytics::Instance().Reset();
        ShellTest::TearDown();
    }
    // Matches by name alone; the event's parameters are not looked at.
    bool Sent(const std::string& name) const {
        return std::any_of(events->events.begin(), events->events.end(),
                           [&](const auto& e) { return e.name == name; });
    }
    AnalyticsRecorder* events = nullptr;
    SceneLoader* loader = nullptr;
    PrivacyPolicyWindow* consent = nullptr;
};

TEST_F(StartSceneTest, AFreshStartAsksForConsentAndLoadsNothingUntilThePlayerAgrees) {
    // Two seconds is longer than the one second after which a returning player's game loads, so a
    // load that did not wait for consent would show here.
    Seconds(2.0);
    EXPECT_TRUE(consent->IsShown());
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(MainWindow::Instance(), nullptr);

    // Accept without the two agreements only pulses them.
    Tap(consent->btnAccept->gameObject());
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_FALSE(Store::Get().HasKey(PrivacyPolicyWindow::kAgreeKey));
    // A scale other than 1 means that the pulse is under way on the frame of the check.
    EXPECT_NE(consent->toggle_1->gameObject().localScale(), Vec3(1.0f));

    // Only the two required agreements are switched on. toggle_3 stays off, which is why the
    // transfer key ends up as 0 and the disagree event is sent.
    Tap(consent->toggle_1->gameObject());
    Tap(consent->toggle_2->gameObject());
    Tap(consent->btnAccept->gameObject());
    EXPECT_TRUE(loader->IsLoading());
    EXPECT_FALSE(consent->IsShown());
    EXPECT_EQ(Store::Get().GetInt(PrivacyPolicyWindow::kAgreeKey), 1);
    // Declined, and kept so: the data-transfer choice is stored with the consent.
    EXPECT_EQ(Store::Get().GetInt(PrivacyPolicyWindow::kTransferKey, -1), 0);
    EXPECT_TRUE(Sent("Click_Agree_PrivacyPolicy"));
    EXPECT_TRUE(Sent("Player_Disagree_Transfer_Data"));

    Seconds(0.5);
    ASSERT_TRUE(loader->IsDone());
    ASSERT_NE(MainWindow::Instance(), nullptr);
    // Being done means that the scene is built; the bar still needs its finishing time before the
    // loading window goes away.
    Seconds(SceneLoader::kFinishSeconds + 0.2);
    EXPECT_FALSE(loader->loadLevelWindow->gameObject().activeSelf());
    EXPECT_EQ(loader->cameraUI.Get(), nullptr);
    // A first start goes straight into level 1.
    EXPECT_TRUE(MainWindow::Instance()->IsRunMode());
}

TEST_F(StartSceneTest, AcceptAllSwitchesTheTogglesOneAfterAnotherAndLoadsAtOnePointTwoSeconds) {
    Seconds(0.1);
    Tap(consent->btnAcceptAll->gameObject());
    // The order is 2, 1, 3: the second toggle switches with the press, the others follow on a
    // delay.
    EXPECT_TRUE(consent->toggle_2->isOn());
    EXPECT_FALSE(consent->toggle_1->isOn());
    // The other buttons are dead while the sequence runs, so a second press cannot cut into it.
    EXPECT_FALSE(consent->btnAccept->interactable);
    EXPECT_FALSE(consent->btnLink_TOU->interactable);
    // The transfer choice is stored as 1 at once, before toggle_3 shows it.
    EXPECT_EQ(Store::Get().GetInt(PrivacyPolicyWindow::kTransferKey, -1), 1);
    Seconds(0.4);  // 0.45 s after the press (the tap's lift took 0.05 s)
    EXPECT_TRUE(consent->toggle_1->isOn());
    EXPECT_FALSE(consent->toggle_3->isOn());
    // Another 24 frames bring the time to 0.85 s after the press: all three toggles are on, and
    // loading still waits.
    Seconds(0.4);
    EXPECT_TRUE(consent->toggle_3->isOn());
    EXPECT_FALSE(loader->IsLoading());
    // This makes 1.25 s, just past the 1.2 s at which loading starts.
    Seconds(0.4);
    EXPECT_TRUE(loader->IsLoading());
    EXPECT_FALSE(consent->IsShown());
}

TEST_F(StartSceneTest, TheMainSceneIsBuiltOnceInStagesWithEveryAwakeBeforeAnyStart) {
    loader->LoadGame();
    loader->LoadGame();  // a second call does nothing
    // Read before any frame runs, so the first stage has to be built inside LoadGame itself.
    const float first = loader->loadLevelWindow->Value();
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, SceneLoader::kBuiltShare);
    // Built but held: what is built has woken (registered), nothing has started; the map is
    // filled by the dungeon manager's Start.
    EXPECT_NE(ManagerDung::Instance(), nullptr);
    // Advances one frame at a time to look at each stage between builds. The bar may not pass
    // kBuiltShare until loading is done; the small margin is for float rounding.
    while (!loader->IsDone()) {
        EXPECT_LE(loader->loadLevelWindow->Value(), SceneLoader::kBuiltShare + 1e-4f);
        if (MainWindow* held = MainWindow::Instance()) {
            // The main window can exist before the scene is released. A level already set on its
            // first item would mean that a Start ran too early.
            EXPECT_EQ(held->mapLevels->levelUIItems.front()->dung, nullptr);
        }
        Seconds(1.0 / 60.0);
    }
    MainWindow* main = MainWindow::Instance();
    ASSERT_NE(main, nullptr);
    // One more frame lets the held Starts run, and only then do the map's items have their levels.
    Seconds(1.0 / 60.0);
    EXPECT_NE(main->mapLevels->levelUIItems.front()->dung, nullptr);
    // A single main window proves that the second LoadGame built nothing.
    EXPECT_EQ(scene().FindObjectsOfType<MainWindow>(true).size(), 1u);
    Seconds(SceneLoader::kFinishSeconds + 0.1);
    EXPECT_NEAR(loader->loadLevelWindow->Value(), 1.0f, 1e-4f);
}

// The whole shell as a new player meets it, by taps alone.
TEST_F(StartSceneTest, ANewPlayerTapsThroughConsentLevelOnePauseHomeTheMapSettingsAndLanguage) {
    Seconds(0.1);
    Tap(consent->toggle_1->gameObject());
    Tap(consent->toggle_2->gameObject());
    Tap(consent->btnAccept->gameObject());
    // Allows for both the build and the bar's finish; the next wait covers the load screen into
    // level 1.
    Seconds(SceneLoader::kFinishSeconds + 0.5);
    MainWindow* main = MainWindow::Instance();
    ASSERT_NE(main, nullptr);
    Seconds(LoadScreenInGame::kDuration);
    ASSERT_TRUE(main->IsRunMode());
    ASSERT_EQ(ManagerDung::CurrentLvl(), 1);

    Tap(main->panelUpInGame->btnPause->gameObject());
    auto* pause =
        dynamic_cast<PauseWindow*>(WindowManager::Instance()->Find(WindowType::PauseWindow));
    ASSERT_TRUE(pause->IsShown());
    Tap(pause->btnHome->gameObject());
    Seconds(LoadScreenInGame::kDuration + 0.6);
    ASSERT_FALSE(main->IsRunMode());
    MapLevels* map = main->mapLevels.Get();
    EXPECT_TRUE(map->IsShown());
    // Going home does not complete the level, so level 1 is still the next one and level 2 stays
    // locked.
    EXPECT_EQ(map->ItemOf(1)->state(), LevelUIItem::State::Next);
    EXPECT_EQ(map->ItemOf(2)->state(), LevelUIItem::State::Locked);
    // Level 5 is a gate, a multiple of five, so it shows no lock overlay although it is locked.
    EXPECT_FALSE(map->ItemOf(5)->blockPanel->gameObject().activeSelf());

    Tap(main->panelUp->btnSetting->gameObject());
    SettingWindow* settings = SettingWindow::Instance();
    ASSERT_TRUE(settings->IsShown());
    LanguagePanel* languages = LanguagePanel::Instance();
    Tap(languages->btnMain->gameObject());
    for (auto* item : scene().FindObjectsOfType<LanguageItemBtn>())
        if (item->language == LanguageGame::German) Tap(item->gameObject());
    EXPECT_EQ(LocalizationTable::Instance().language(), LanguageGame::German);
    // Compared through the key, so the check holds for any German wording.
    EXPECT_EQ(main->panelUp->txtLevel->text,
              LocalizationTable::Instance().Get("Window_title_MainWindow"));
    // The settings are closed first, so that the next tap reaches the map.
    Tap(settings->btnClose->gameObject());
    EXPECT_FALSE(settings->IsShown());

    // Back on the map, level 1 starts again from its button.
    Tap(map->ItemOf(1)->btn->gameObject());
    Seconds(LoadScreenInGame::kDuration + 0.5);
    EXPECT_TRUE(main->IsRunMode());
    // The language outlives this game in the shared table, so English is put back for later tests.
    LocalizationTable::Instance().SetLanguage(LanguageGame::English);
}

TEST(StartSceneReturn, AReturningPlayerLoadsOneSecondAfterStartWithoutTheConsentWindow) {
    GameOptions options;
    options.memoryStore = true;
    options.logToFile = false;
    options.startScene = true;
    std::string error;
    // The store outlives nothing between boots here, so the consent key is written first.
    auto game = Game::Boot(options, error);
    ASSERT_NE(game, nullptr) << error;
    Store::Get().SetInt(PrivacyPolicyWindow::kAgreeKey, 1);
    SceneLoader* loader = SceneLoader::Instance();
    // 54 frames are 0.9 s and the 12 below make 1.1 s, so the two checks close in on the
    // one-second mark from both sides.
    game->engine().RunFrames(54, 1.0 / 60.0);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_FALSE(loader->privacyPolicyWindow->IsShown());
    game->engine().RunFrames(12, 1.0 / 60.0);
    EXPECT_TRUE(loader->IsLoading());
}

}  // namespace
}  // namespace vm
