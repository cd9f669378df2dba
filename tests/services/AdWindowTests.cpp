/*
 * Drives the ad window through whole requests and checks which ad shows, when it can be closed and
 * which of the two callbacks runs. A request advances a counter that picks between the partner's
 * own video and the mediation SDK, so many tests first spend the opening partner turn to reach the
 * SDK. The SDK reads a clock kept by the fixture, while the window runs on engine frames; Run
 * moves both together. Settings, mediation, the request seam and the time scale are process-wide,
 * so they are installed before the window is built and put back afterwards. The last fixture
 * checks the loading of the promo config.
 */
#include "services/AdWindow.h"

#include "core/AdRequestLinks.h"
#include "core/MemoryStoreFixture.h"
#include "core/Seam.h"
#include "hazards/Fantain.h"
#include "hazards/FontainWindow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/services/ads/LocalAdMediation.h"
#include "platform/services/settings/Settings.h"
#include "platform/store/TempDir.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/VideoPlayerStandIn.h"
#include "services/AdWindowLayout.h"
#include "services/AudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vm {
namespace {

// The step of Run; Run(kFrame) is therefore exactly one engine frame.
constexpr double kFrame = 1.0 / 30.0;

// Stands in for the game's side of the seam: it counts requests, and lets a test raise the level
// event by hand.
class CountingLinks final : public AdRequestLinks {
  public:
    void OnAdRequested() override { ++requests; }
    Event<>& MaxOpenedLevelRaised() override { return raised; }
    int requests = 0;
    Event<> raised;
};

// The ad window in its layout over a local SDK with a hand-driven clock, the partner game
// absent unless a test installs it, and a promo config with one known creative.
class AdWindowTest : public MemoryStoreFixture {
  protected:
    // The settings, the SDK and the seam are in place before the window is built, because the
    // closing zero-length frame runs its start-up, which already looks for the partner app and
    // stores what it found.
    void SetUp() override {
        MemoryStoreFixture::SetUp();
        engine.AddSystem<TweenSystem>();
        Settings settings;
        settings.ids["partnerAppId"] = Secret("com.partner.test");
        Settings::Install(settings);
        InstallSdk(AdFillRate{1.0});
        Seam<AdRequestLinks>::Wire([this]() -> AdRequestLinks* { return &links; });
        auto config = std::make_shared<PromoConfig>();
        config->urlInterAD = "partnerStoreInter";
        config->urlRewardAD = "partnerStoreReward";
        // The three numbers are the close delay for an interstitial, the close delay for a
        // rewarded ad and the video's duration. A rewarded request can thus be closed after 3 s of
        // a 4 s video.
        config->promogroups[PromoGroupType::PromoA] = PromoGroup{"Orvia", "", 2.0f, 3.0f, 4.0f};
        ads = &BuildAdWindow(engine.scene(), config);
        engine.Frame(0.0);
    }
    // The seam and the SDK hold lambdas that capture this fixture, so they are dropped before it
    // is destroyed. The time scale is restored for the test that pauses the game.
    void TearDown() override {
        Seam<AdRequestLinks>::Reset();
        AdMediation::Install(nullptr);
        Settings::Install(Settings{});
        Time::SetTimeScale(1.0f);
        MemoryStoreFixture::TearDown();
    }
    // Despite its name, the parameter sets the fill rate of both formats. The clock lambda reads
    // the fixture's time on each call, so SDK ads age only as Run advances it. A test may call
    // this again to swap the SDK under a window that is already built.
    void InstallSdk(AdFillRate rewarded) {
        AdSettings s;
        s.rewarded = rewarded;
        s.interstitial = rewarded;
        s.rewardedSeconds = 5.0f;
        s.interstitialSeconds = 3.0f;
        AdMediation::Install(std::make_unique<LocalAdMediation>(
            s, [this] { return now; }, [] { return 0.5f; }));
    }
    // Works on a copy of the current settings, which keeps the partner id from SetUp; the
    // installed app must carry that same id to be recognised.
    void InstallPartner() {
        Settings s = Settings::Get();
        s.device.installedApps = {Secret("com.partner.test")};
        Settings::Install(s);
    }
    // Moves the SDK clock before the frame, so code in that frame sees the new time. The length is
    // rounded up to whole frames, never down.
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            now += kFrame;
            engine.Frame(kFrame);
        }
    }
    // A request that records its outcome.
    void Request(AdType type = AdType::Rewarded) {
        // Counts the callbacks instead of setting flags, so a double payment shows up as 2.
        ads->ShowAd(
            type, [this] { ++rewards; }, [this] { ++noRewards; });
    }
    // Plays the partner video out and presses its close button.
    void WatchPartnerToTheEnd() {
        // Needs a partner video on screen. The wait covers the countdown, the fade-in of the close
        // button and a little slack, since a press before that is ignored.
        ASSERT_TRUE(ads->IsPartnerVideoShown());
        Run(ads->activeTimeAd + AdWindow::kCloseFadeSeconds + 0.2);
        ads->closeBtn->Press();
    }
    // Spends a request that falls to the partner, so the next one is the SDK's turn, then clears
    // the tallies so a test counts its own outcomes alone. It has to be called when the counter is
    // about to become odd: at the start, or after an SDK turn.
    void UsePartnerTurn() {
        Request();
        WatchPartnerToTheEnd();
        rewards = noRewards = 0;
    }

    Engine engine;
    double now = 100.0;
    CountingLinks links;
    AdWindow* ads = nullptr;
    int rewards = 0;
    int noRewards = 0;
};

// With both an SDK ad on offer and the partner app installed, the opening request still goes to
// the partner. The reward address is expected because the request is of the rewarded type.
TEST_F(AdWindowTest, TheFirstRequestIsThePartnerVideoEvenWithAnSdkAdAndThePartnerInstalled) {
    InstallPartner();
    Request();
    EXPECT_TRUE(ads->IsPartnerVideoShown());
    EXPECT_FALSE(AdMediation::Get().ShowingTestAd());
    EXPECT_EQ(ads->counterReward.Value(), 1);
    EXPECT_EQ(ads->url, "partnerStoreReward");
    EXPECT_TRUE(ads->videoPlayer->isPlaying());
    EXPECT_EQ(ads->videoPlayer->clip(), "Orvia");

    ads->closeBtn->Press();  // hidden and not interactable during the countdown
    EXPECT_EQ(rewards, 0);
    WatchPartnerToTheEnd();
    EXPECT_FALSE(ads->IsPartnerVideoShown());
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(noRewards, 0);
}

TEST_F(AdWindowTest, LaterRequestsAlternateUnlessThePartnerIsInstalled) {
    struct Case {
        bool installed;
        std::vector<bool> sdkTurns;  // counts 2, 3, 4, 5
    };
    for (const Case& c :
         {Case{false, {true, false, true, false}}, Case{true, {true, true, true, true}}}) {
        // The case without the partner has to run first, as the install stays in the settings for
        // the rest of the loop.
        if (c.installed) InstallPartner();
        // Starting from 1 skips the opening partner turn. The first pass raises the count to 2, an
        // SDK turn; 3 then goes to the partner unless its app is installed.
        ads->counterReward.SetValue(1);
        for (std::size_t i = 0; i < c.sdkTurns.size(); ++i) {
            ads->IncreaseCounter();
            EXPECT_EQ(ads->CheckShowMediationAd(AdType::Rewarded), c.sdkTurns[i])
                << "installed " << c.installed << ", count " << i + 2;
        }
    }
}

TEST_F(AdWindowTest, AnSdkTestAdShowsFullScreenAndPaysOnlyWhenWatchedToItsEnd) {
    UsePartnerTurn();
    Request();  // count 2: the SDK
    // One frame lets the window pick up the ad that the SDK has begun to show.
    Run(kFrame);
    ASSERT_TRUE(ads->IsTestAdShown());
    EXPECT_FALSE(ads->IsPartnerVideoShown());
    ads->testAdClose->Press();  // early: no reward
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(noRewards, 1);
    Run(kFrame);
    EXPECT_FALSE(ads->IsTestAdShown());
    EXPECT_FALSE(ads->IsRequestInFlight());

    // The helper also clears the no-reward left by the early close, so the final counts belong to
    // the second SDK ad.
    UsePartnerTurn();  // count 3
    Request();         // count 4: the SDK again, now watched through
    // The rewarded test ad lasts 5 s, so 5.2 s brings it to its end before the close is pressed.
    Run(5.2);
    ads->testAdClose->Press();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(noRewards, 0);
}

TEST_F(AdWindowTest, WithNoFillTheSdkTurnFallsBackToThePartnerVideoAndStillPays) {
    // Replaces the SDK from SetUp with one that never has an ad to offer.
    InstallSdk(AdFillRate{0.0});
    UsePartnerTurn();
    Request();  // count 2: the SDK has nothing
    EXPECT_TRUE(ads->IsPartnerVideoShown());
    WatchPartnerToTheEnd();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(noRewards, 0);
}

TEST_F(AdWindowTest, AnInterstitialRunsItsContinuationBeforeTheSdkAdShows) {
    UsePartnerTurn();
    // The expectation sits inside the continuation because the order can't be seen afterwards: by
    // the time ShowAd returns, the ad is already showing.
    ads->ShowAd(AdType::Inter, [this] {
        ++rewards;
        EXPECT_FALSE(AdMediation::Get().ShowingTestAd());
    });
    ASSERT_TRUE(AdMediation::Get().ShowingTestAd());
    EXPECT_EQ(AdMediation::Get().ShowingTestAd()->placement, AdWindow::kInterPlacement);
    EXPECT_EQ(rewards, 1);
}

// An SDK that raises whatever the test says, to check that the window pays once and hears
// nothing after its ad closed.
class ScriptedSdk final : public AdMediation {
  public:
    // Everything is reported as ready and shown, yet no event is raised from here; the test raises
    // them in the order it wants.
    void LoadInterstitial() override {}
    bool IsInterstitialReady() override { return true; }
    bool ShowInterstitial(std::string_view) override { return true; }
    bool IsRewardedVideoAvailable() override { return true; }
    bool ShowRewardedVideo(std::string_view) override { return true; }
};

TEST_F(AdWindowTest, BothRewardRoadsFiringPayOnceAndALaterUnrelatedAdPaysNothing) {
    UsePartnerTurn();
    auto owned = std::make_unique<ScriptedSdk>();
    // The reference is taken before ownership moves to the mediation, and stays valid while this
    // SDK remains installed.
    ScriptedSdk& sdk = *owned;
    AdMediation::Install(std::move(owned));
    Request();
    EXPECT_EQ(sdk.onAdRewarded.SubscriberCount(), 1u);
    // A reward and a watched-to-the-end close each could pay, and both arrive twice. One payment
    // is allowed, after which the window must have dropped both subscriptions.
    sdk.onAdRewarded.Raise(AdPlacement{"DefaultRewardedVideo"});
    sdk.onAdRewarded.Raise(AdPlacement{"DefaultRewardedVideo"});
    sdk.onAdClosed.Raise(AdClosed{AdFormat::Rewarded, "DefaultRewardedVideo", true});
    sdk.onAdClosed.Raise(AdClosed{AdFormat::Rewarded, "DefaultRewardedVideo", true});
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(noRewards, 0);
    EXPECT_EQ(sdk.onAdRewarded.SubscriberCount(), 0u);
    EXPECT_EQ(sdk.onAdClosed.SubscriberCount(), 0u);

    // Someone else's ad, later: the old request hears nothing.
    sdk.onAdRewarded.Raise(AdPlacement{"Other"});
    sdk.onAdClosed.Raise(AdClosed{AdFormat::Rewarded, "Other", true});
    EXPECT_EQ(rewards, 1);
}

// The second request is refused at once through its own no-reward callback. The video on screen
// keeps the first request's callbacks, so finishing it adds one reward and no further refusal.
TEST_F(AdWindowTest, ARequestWhileAnotherShowsGetsItsNoRewardAndTheFirstStillEndsOnce) {
    Request();
    Request();
    EXPECT_EQ(noRewards, 1);
    WatchPartnerToTheEnd();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(noRewards, 1);
}

TEST_F(AdWindowTest, EveryRequestAdvancesTheWatcherQuestWatchedOrNot) {
    Request();
    Request();  // refused: the first still shows
    EXPECT_EQ(links.requests, 2);
    // A refused request moves the turn counter too, so it affects which ad comes next.
    EXPECT_EQ(ads->counterReward.Value(), 2);
}

TEST_F(AdWindowTest, ClosingThePartnerVideoGivesEachAudioGroupBackByItsOwnSwitch) {
    // The switches are stored before the audio manager exists, because it reads them when it
    // starts.
    store->SetInt(AudioManager::kSoundKey, 0);
    store->SetInt(AudioManager::kMusicKey, 1);
    auto& audio = engine.scene().CreateObject("Audio")->AddComponent<AudioManager>();
    engine.Frame(0.0);
    auto db = [&](const char* p) {
        // Starts from a level that is neither the on nor the off value, so a parameter that was
        // not written can't pass by chance.
        float v = 1.0f;
        EXPECT_TRUE(audio.audioMixer->GetFloat(p, v));
        return v;
    };
    Request();
    EXPECT_FLOAT_EQ(db("Sound"), AudioManager::kOffDb);
    EXPECT_FLOAT_EQ(db("Music"), AudioManager::kOffDb);
    WatchPartnerToTheEnd();
    EXPECT_FLOAT_EQ(db("Sound"), AudioManager::kOffDb);
    EXPECT_FLOAT_EQ(db("Music"), AudioManager::kOnDb);
}

TEST_F(AdWindowTest, AMissingCreativeRunsTheCountdownWithoutAClipAndStillPays) {
    ads->promoConfig->promogroups.erase(PromoGroupType::PromoA);
    // The config still holds a creative, but not the one the draw lands on, so the window has to
    // cope with a failed lookup and not with an empty list.
    ads->promoConfig->promogroups[PromoGroupType::PromoB] = PromoGroup{"Orvia", "", 1, 1, 2};
    Random::Seed(3);
    Request();  // draws key 0 of one: PromoA, which is gone
    ASSERT_TRUE(ads->IsPartnerVideoShown());
    EXPECT_FALSE(ads->videoPlayer->gameObject().activeSelf());
    EXPECT_TRUE(ads->countdownText->gameObject().activeSelf());
    WatchPartnerToTheEnd();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(ads->IsPartnerVideoShown());
}

TEST_F(AdWindowTest, ThePartnerCountdownBarAndCloseFadeRunOnRealTimeWhilePaused) {
    Time::SetTimeScale(0.0f);
    Request();  // rewarded creative: close after 3 s, bar over 4 - 1 s
    // Half of the 3 s bar is 1.5 s, hence the expected 0.5; the tolerance allows 0.15 s for frame
    // rounding. The engine's time scale is zero, so scaled time would leave the bar at 0.
    Run(1.5);
    EXPECT_NEAR(ads->adBar->value(), 0.5f, 0.05f);
    EXPECT_FALSE(ads->closeBtn->interactable);
    Run(1.5 + AdWindow::kCloseFadeSeconds + 0.1);
    EXPECT_TRUE(ads->closeBtn->interactable);
    EXPECT_FLOAT_EQ(ads->closeBtn->GetComponent<Image>()->color.w, 1.0f);
    EXPECT_TRUE(ads->download->activeSelf());  // the bar is full
    ads->closeBtn->Press();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdWindowTest, AnInstallIsReportedOnceAndOnlyAfterThePartnerWasSeenAbsent) {
    EXPECT_EQ(store->GetInt(AdWindow::kDontInstallKey, 0), 1);  // at Start
    EXPECT_FALSE(store->HasKey(AdWindow::kInstalledKey));
    // The absence was recorded during SetUp. Installing now and raising the level event makes the
    // window look again, and it stores the install because the earlier absence is on record.
    InstallPartner();
    links.raised.Raise();  // the highest opened level rose
    EXPECT_EQ(store->GetInt(AdWindow::kInstalledKey, 0), 1);
}

// The player's road: after the free heal, the fountain window's watch button (pressed by the
// pointer) plays the partner video over everything; its close button, pressed once it shows,
// heals. The fountain's two-argument request is the one in the window.
TEST_F(AdWindowTest, TheFountainsWatchButtonPlaysThePartnerVideoAndItsCloseHeals) {
    auto& ui = engine.AddSystem<UiEventSystem>(engine.scene());
    ui.SetViewport(CanvasScaler::kDefaultReference);  // one pixel per canvas unit
    // Marks the free heal as used, so the window offers the watch button.
    store->SetInt(FontainWindow::kFirstHealKey, 1);
    GameObject* layer = engine.scene().CreateObject("FontainWindow");
    layer->AddComponent<Canvas>().sortingOrder = 20;
    layer->AddComponent<CanvasScaler>();
    layer->AddComponent<CanvasGroup>();
    layer->AddComponent<GraphicRaycaster>();
    // The buttons are created under these names before the window component is added. The watch
    // button sits at the centre and the others 600 units away; being 150 high, they can't catch a
    // tap on the middle.
    for (const char* name : {"btnClose", "btnWatchForHeal", "btnBuyForHeal", "btnFreeHeal"}) {
        GameObject* b = engine.scene().CreateObject(name, layer);
        const bool watch = std::string(name) == "btnWatchForHeal";
        b->AddComponent<RectTransform>().SetPointAnchored({0.5f, 0.5f}, {400, 150},
                                                          {0, watch ? 0.0f : 600.0f});
        b->AddComponent<Image>();
        b->AddComponent<Button>();
    }
    auto& window = layer->AddComponent<FontainWindow>();
    auto& fountain = engine.scene().CreateObject("Fountain")->AddComponent<Fantain>();
    window.Init(&fountain);
    window.ShowWindow();
    Run(kFrame);
    // Press and release land on the same point within one frame, which makes a click; the frame
    // after lets the windows react.
    auto tap = [&](Vec2 screen) {
        ui.PointerDown(0, screen);
        ui.PointerUp(0, screen);
        Run(kFrame);
    };

    tap({540, 960});  // the watch button, in the middle of the screen
    ASSERT_TRUE(ads->IsPartnerVideoShown());
    EXPECT_FALSE(fountain.isEmpty);
    const Vec2 close{1080 - 100, 110};  // the close button's place, top right
    tap(close);                         // still counting down: nothing happens
    EXPECT_TRUE(ads->IsPartnerVideoShown());
    // Waits out the countdown and the fade, so the same tap that was ignored before now closes the
    // video.
    Run(ads->activeTimeAd + AdWindow::kCloseFadeSeconds + 0.2);
    tap(close);
    EXPECT_FALSE(ads->IsPartnerVideoShown());
    EXPECT_TRUE(fountain.isEmpty);
}

class PromoConfigLoadTest : public ::testing::Test {
  protected:
    // Puts the text where the loader expects it under a temporary root, and returns that root to
    // load from.
    ContentRoot Write(const std::string& text) {
        std::filesystem::create_directories(dir / "config");
        std::ofstream(dir / "config/promoConfig.json") << text;
        return ContentRoot(dir.Path());
    }
    test::TempDir dir;
};

TEST_F(PromoConfigLoadTest, TheShippedConfigLoadsAndBadFieldsAreNamedByFileAndPlace) {
    EXPECT_TRUE(LoadPromoConfig("config/promoConfig.json",
                                ContentRoot(std::filesystem::path(VM_CONTENT_DIR))));
    // The first creative has an unknown clip, a negative time and a duration of 1 against a
    // rewarded time of 5; the second has a known clip and 6 against 5. The keys name PromoC where
    // PromoB is required.
    const auto bad = LoadPromoConfig("config/promoConfig.json", Write(R"({
        "urlInterAD": "", "urlRewardAD": "partnerStoreReward",
        "promogroups": {"keyData": ["PromoA", "PromoC"], "valueData": [
          {"adVideo": "NoSuchClip", "timeActiveAdInter": -1, "timeActiveAdReward": 5, "durationTIme": 1},
          {"adVideo": "Orvia", "timeActiveAdInter": 1, "timeActiveAdReward": 5, "durationTIme": 6}]}})"));
    ASSERT_FALSE(bad);
    const std::string errors = bad.ErrorText();
    // The parts are looked up in one error text, so loading must gather the problems instead of
    // stopping at the first.
    for (const char* part :
         {"config/promoConfig.json", "/urlInterAD", "/promogroups/valueData/0/adVideo",
          "NoSuchClip", "/promogroups/valueData/0/timeActiveAdInter",
          "/promogroups/valueData/0/durationTIme", "missing the creative PromoB"})
        EXPECT_NE(errors.find(part), std::string::npos) << part << " not in " << errors;
}

}  // namespace
}  // namespace vm
