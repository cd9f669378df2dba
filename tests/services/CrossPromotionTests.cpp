/*
 * Runs the partner promotion screens in a real engine scene while the test controls levels,
 * installed apps, stored values and the clock. SetUp installs settings first, builds the device
 * from them, then wires the level seam and builds the windows. Each test changes one of those
 * inputs, raises a tab or menu event, or runs frames, and reads back window state, stored keys,
 * payouts, opened addresses and analytics names. Global services are put back in TearDown, so the
 * tests do not depend on their order.
 */
#include "services/MapWindow.h"
#include "services/MapWindowBuilder.h"
#include "services/OfferWallWindow.h"
#include "services/OrviaWindow.h"
#include "services/OrviaWindowBuilder.h"
#include "services/Selvine.h"

#include "core/FloatExtension.h"
#include "core/MemoryStoreFixture.h"
#include "core/Seam.h"
#include "core/ServiceLinks.h"
#include "platform/content/ContentRoot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/device/Device.h"
#include "platform/services/settings/Settings.h"
#include "platform/services/settings/SettingsLoader.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Controls.h"
#include "ui/LoadScreenInGame.h"
#include "ui/WindowBuilders.h"
#include "ui/WindowLayout.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

// The world as the partner screens see it.
struct FakeWorld final : ServiceLinks {
    // Both levels come from plain fields, so a test moves the player by assignment and the next
    // event sees the new value.
    int MaxOpenedLvl() override { return maxOpened; }
    int CurrentLvl() override { return current; }
    // Records instead of paying, which lets a test check the amount and also that the payment
    // happened exactly once.
    void AddResource(ResourceType type, float amount) override { paid.push_back({type, amount}); }
    void RenewDailyQuests() override {}
    void OpenLevelsUpTo(int) override {}
    // Level 1 lies below the levels at which the tests expect the invitation (7) or the pointer
    // (6), so neither opens by itself during SetUp.
    int maxOpened = 1;
    int current = 1;
    std::vector<std::pair<ResourceType, float>> paid;
};

const DateTime kStart = DateTime::FromCivil(2026, 4, 2, 10, 0);

// The raw pointers refer to objects owned elsewhere: the windows belong to the engine's scene and
// the recorder to the analytics service. None of them may be used once TearDown has begun.
class CrossPromotionTest : public MemoryStoreFixture {
  protected:
    void SetUp() override {
        MemoryStoreFixture::SetUp();
        // Settings are global and SetInstalled replaces them, so the whole value is kept here for
        // TearDown to put back.
        savedSettings = Settings::Get();
        // The shipped defaults, whatever an earlier test installed.
        auto defaults = LoadSettings(ContentRoot::Global(), std::nullopt);
        ASSERT_TRUE(defaults);
        Settings::Install(defaults.value().settings);
        // Must follow the settings install, because the device is built from the current settings.
        // The first backend records each address and reports success, so nothing is really opened;
        // the second reports the network as reachable.
        Device::Install(std::make_unique<Device>(
            Settings::Get(), Device::Backends{[this](const std::string& address) {
                                                  opened.push_back(address);
                                                  return true;
                                              },
                                              [] { return true; }}));
        // The seam hands out the address of a fixture member, so it has to be reset before the
        // fixture is destroyed.
        Seam<ServiceLinks>::Wire([this]() -> ServiceLinks* { return &world; });
        Analytics::Instance().Reset();
        analytics = &AnalyticsRecorder::Install();
        EngineOptions options;
        // The engine and the test share one clock object, so advancing it in a test moves the time
        // the quests are measured by.
        options.clock = clock;
        engine = std::make_unique<Engine>(options);
        engine->AddSystem<TweenSystem>();
        WindowBuilders builders;
        builders.Add(WindowType::ProgressMap, BuildMapWindow);
        builders.Add(WindowType::OrviaWindow, BuildOrviaWindow);
        WindowManager& manager = BuildWindowLayout(engine->scene(), builders);
        // The offer wall has its own build function and no entry in the builders, so its pointer
        // comes from the return value and not from a lookup by window type.
        offerWall = &BuildOfferWallWindow(engine->scene(), &manager.gameObject());
        map = MapWindow::Instance();
        // The cast is unchecked. It holds because the builder registered above for this window
        // type creates an OrviaWindow.
        orvia = static_cast<OrviaWindow*>(manager.Find(WindowType::OrviaWindow));
    }
    void TearDown() override {
        // The engine goes first, so scene objects are destroyed while the seam, the device and the
        // settings they may use still exist.
        engine.reset();
        Seam<ServiceLinks>::Reset();
        Device::Install(nullptr);
        Settings::Install(savedSettings);
        Analytics::Instance().Reset();
        MemoryStoreFixture::TearDown();
    }
    // Settings are changed by copy and reinstall. The device is not rebuilt; tests that switch
    // halfway rely on the next check seeing the new list.
    void SetInstalled(bool installed) {
        Settings s = Settings::Get();
        s.device.installedApps.clear();
        // The id is dereferenced without a check, so the shipped defaults must contain
        // partnerAppId.
        if (installed) s.device.installedApps.push_back(*Settings::Get().Id("partnerAppId"));
        Settings::Install(s);
    }
    // Matches by name among the events recorded since SetUp. It tells neither how often an event
    // was sent nor with which parameters.
    bool Logged(const std::string& name) const {
        for (const auto& e : analytics->events)
            if (e.name == name) return true;
        return false;
    }
    // A snapshot in row order, so one comparison covers all rows and shows that the others did not
    // change. Row 0 is the download quest.
    std::vector<StateQuest> States() const {
        std::vector<StateQuest> states;
        for (const auto& q : map->quests) states.push_back(q->questState);
        return states;
    }
    void Frame() { engine->Frame(0.02); }

    Settings savedSettings;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kStart);
    FakeWorld world;
    std::vector<std::string> opened;
    AnalyticsRecorder* analytics = nullptr;
    std::unique_ptr<Engine> engine;
    MapWindow* map = nullptr;
    OrviaWindow* orvia = nullptr;
    OfferWallWindow* offerWall = nullptr;
};

using S = StateQuest;

TEST_F(CrossPromotionTest, NeverInstalledTheQuestsStayOpenAndTheInvitationFollowsTheLevels) {
    SetInstalled(false);
    Frame();
    ASSERT_EQ(map->quests.size(), 4u);
    // The tab event makes the map check its quests again, whichever tab was pressed. With the app
    // absent, that check must change nothing.
    WindowManager::OnTabPressed.Raise(WindowType::Shop);
    EXPECT_EQ(States(), (std::vector<S>{S::Active, S::Active, S::Active, S::Active}));
    EXPECT_FALSE(map->CheckMensen());

    struct Case {
        int maxOpened, current;
        bool shown;
    };
    // The invitation is expected at 7, 9 and 12 opened levels and not at 6, 8 or 10. In the case
    // {7, 3} the player is on level 3 and it still shows, so a low current level does not hold it
    // back.
    for (const Case c : {Case{6, 6, false}, Case{7, 3, true}, Case{8, 6, false}, Case{9, 9, true},
                         Case{10, 10, false}, Case{12, 12, true}}) {
        SCOPED_TRACE(c.maxOpened);
        world.maxOpened = c.maxOpened;
        world.current = c.current;
        // Without hiding first, the window opened for 9 would still be up at 10 and the case would
        // fail for the wrong reason.
        orvia->HideWindow();
        LoadScreenInGame::OnFinishLoadForMenu().Raise();
        EXPECT_EQ(orvia->isShow, c.shown);
        EXPECT_EQ(orvia->IsShown(), c.shown);
    }
    EXPECT_TRUE(Logged("Show_Orvia_Adventure_Window"));
    // The last case, 12, left the window open, so its button can be pressed here.
    orvia->btnOk->onClick.Invoke();
    EXPECT_FALSE(orvia->IsShown());
    EXPECT_TRUE(Logged("Click_On_Orvia_Adventure_Window"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], *Settings::Get().Address("partnerStorePage"));
}

TEST_F(CrossPromotionTest, InstalledTheDownloadQuestCompletesAtTheNextTabPressAndPays1500Gold) {
    // The first frame runs without the app, so the install is discovered by the tab press below
    // and not at start.
    SetInstalled(false);
    Frame();
    SetInstalled(true);
    WindowManager::OnTabPressed.Raise(WindowType::ProgressMap);
    EXPECT_EQ(States(), (std::vector<S>{S::Complete, S::Active, S::Active, S::Active}));
    EXPECT_TRUE(map->CheckMensen());
    EXPECT_EQ(store->GetInt("DownloadState"), 1);
    // Running a frame does not move the manual clock, so the recorded install time is exactly
    // kStart.
    EXPECT_EQ(map->timeDownloadOrvia.Value(), FloatExtension::TotalSeconds(kStart));

    int claims = 0;
    auto sub = MapWindow::OnQuestClaimed.Subscribe([&] { ++claims; });
    // The claim completes inside the click: event, payment, stored state and panel are all checked
    // with no frame in between. The stored value goes from 1 for Complete to 2 for Claimed.
    map->quests[0]->btnGo->onClick.Invoke();
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(world.paid,
              (std::vector<std::pair<ResourceType, float>>{{ResourceType::Gold, 1500}}));
    EXPECT_EQ(map->quests[0]->questState, S::Claimed);
    EXPECT_EQ(store->GetInt("DownloadState"), 2);
    EXPECT_TRUE(map->quests[0]->panelClaimad->activeSelf());
    EXPECT_FALSE(map->quests[0]->btnGo->gameObject().activeSelf());
    // The check was true while row 0 waited to be claimed. Now one row is claimed and three are
    // still active, so there is nothing to collect.
    EXPECT_FALSE(map->CheckMensen());
    EXPECT_TRUE(Logged("Claim_Reward_Orvia_Quest"));

    // Seven opened levels bring up the invitation for a player without the app, so here the
    // installed app is what keeps it closed.
    world.maxOpened = 7;
    LoadScreenInGame::OnFinishLoadForMenu().Raise();
    EXPECT_FALSE(orvia->IsShown());
}

TEST_F(CrossPromotionTest, ATimedQuestCompletesAtTheFirstCheckAfterItsTimeSinceTheInstall) {
    SetInstalled(true);
    // Set before the first frame, so the first check already works with one hour for this row.
    map->quests[1]->timeComplete = 3600;
    Frame();  // the first check sees the install
    EXPECT_EQ(States(), (std::vector<S>{S::Complete, S::Active, S::Active, S::Active}));
    // 3599 s is one second short, so the check leaves the row active. One more second makes
    // exactly 3600, which already counts as complete.
    clock->Advance(3599);
    map->CheckQuest();
    EXPECT_EQ(map->quests[1]->questState, S::Active);
    clock->Advance(1);
    // Opening the window runs the check too, so CheckQuest is not called a second time.
    map->ShowWindow();
    EXPECT_EQ(map->quests[1]->questState, S::Complete);
    // Row 2 keeps the time it was laid out with and is still open after the same hour.
    EXPECT_EQ(map->quests[2]->questState, S::Active);
}

TEST_F(CrossPromotionTest, TheStoredProgressComesBackAndAnOpenQuestsButtonOpensTheInstallAddress) {
    // The values must be in the store before the first frame, which is when the rows take them up.
    // 2 reads back as Claimed and 1 as Complete; the last row has no stored value here and stays
    // Active.
    store->SetInt("DownloadState", 2);
    store->SetInt("FnishTutorialState", 1);
    store->SetInt("UnlockSelvineState", 7);  // unknown: the row stays as laid out
    Frame();
    EXPECT_EQ(States(), (std::vector<S>{S::Claimed, S::Complete, S::Active, S::Active}));
    // On a row that is still active the same button opens an address instead of claiming. The
    // invitation uses partnerStorePage, this one partnerInstall.
    map->quests[3]->btnGo->onClick.Invoke();
    EXPECT_TRUE(Logged("Claim_GO_Orvia_Quest"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], *Settings::Get().Address("partnerInstall"));
}

TEST_F(CrossPromotionTest, ThePointerShowsOnceAtLevelSixAndAsksForTheQuestsTab) {
    Frame();
    // Declared before the subscription whose callback fills it, so it is destroyed after it.
    std::vector<WindowType> asked;
    auto sub =
        WindowManager::OnTabPressRequested.Subscribe([&](WindowType t) { asked.push_back(t); });
    world.maxOpened = 5;
    LoadScreenInGame::OnFinishLoadForMenu().Raise();
    EXPECT_FALSE(offerWall->IsShown());
    world.maxOpened = 6;
    LoadScreenInGame::OnFinishLoadForMenu().Raise();
    EXPECT_TRUE(offerWall->IsShown());
    // The flag is written when the pointer appears, before its button is pressed.
    EXPECT_EQ(store->GetInt(OfferWallWindow::kShownKey), 1);
    offerWall->toBuyBtn->onClick.Invoke();
    EXPECT_FALSE(offerWall->IsShown());
    EXPECT_EQ(asked, std::vector<WindowType>{WindowType::ProgressMap});
    // The level is still 6, so the stored flag is what stops a second showing.
    LoadScreenInGame::OnFinishLoadForMenu().Raise();
    EXPECT_FALSE(offerWall->IsShown());
}

TEST_F(CrossPromotionTest, SelvineCutsBetweenItsCamerasOnTime) {
    Scene& scene = engine->scene();
    GameObject* cam1 = scene.CreateObject("Cam1");
    GameObject* cam2 = scene.CreateObject("Cam2");
    // Starts inactive, so finding it active later proves that the cut switched it on.
    cam2->SetActive(false);
    auto& selvine = scene.CreateObject("Selvine")->AddComponent<Selvine>();
    selvine.cam_1 = cam1;
    selvine.cam_2 = cam2;
    // 95 frames of 0.02 s make 1.9 s, 10 more make 2.1 s and 50 more 3.1 s. The checks stay 0.1 s
    // away from the 2 s mark, so rounding in the summed steps cannot flip them.
    engine->RunFrames(95, 0.02);  // 1.9 s
    EXPECT_TRUE(cam1->activeSelf());
    engine->RunFrames(10, 0.02);  // 2.1 s
    EXPECT_FALSE(cam1->activeSelf());
    EXPECT_TRUE(cam2->activeSelf());
    engine->RunFrames(50, 0.02);  // 3.1 s
    EXPECT_FALSE(cam2->activeSelf());
}

}  // namespace
}  // namespace vm
