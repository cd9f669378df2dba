#pragma once
// The game booted as the executable boots it (memory store), a level run started through the
// run's start and played past its loading screen, with a scripted ad SDK whose rewarded video
// the test ends with or without its reward.

#include "core/GameDataCenter.h"
#include "dungeon/FinishRoom.h"
#include "dungeon/ManagerDung.h"
#include "economy/ResourceData.h"
#include "platform/content/ContentRoot.h"
#include "platform/engine/Scene.h"
#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/ads/AdMediation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "player/Player.h"
#include "root/Game.h"
#include "dungeon/ManagerDung.h"
#include "services/AdWindow.h"
#include "ui/LoadScreenInGame.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace vm {

// An SDK that always has a rewarded video; the test decides how it ends.
class ScriptedRewardedSdk final : public AdMediation {
  public:
    void LoadInterstitial() override {}
    bool IsInterstitialReady() override { return false; }
    bool ShowInterstitial(std::string_view) override { return false; }
    bool IsRewardedVideoAvailable() override { return true; }
    bool ShowRewardedVideo(std::string_view) override {
        ++shown;
        return true;
    }
    // The video ends: its reward (raised `rewards` times), then the close.
    void End(bool rewarded, int rewards = 1) {
        for (int i = 0; rewarded && i < rewards; ++i) onAdRewarded.Raise(AdPlacement{"Video"});
        onAdClosed.Raise(AdClosed{AdFormat::Rewarded, "Video", rewarded});
    }
    int shown = 0;
};

class EndOfRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameOptions options;
        options.memoryStore = true;
        options.logToFile = false;
        std::string error;
        game = Game::Boot(options, error);
        ASSERT_NE(game, nullptr) << error;
        Analytics::Instance().Reset();
        analytics = &AnalyticsRecorder::Install();
    }
    void TearDown() override {
        game.reset();
        Analytics::Instance().Reset();
        ContentRoot::SetGlobalDir(VM_CONTENT_DIR);
    }
    Scene& scene() { return game->engine().scene(); }
    void Seconds(double s) { game->engine().RunFrames(int(s * 60.0 + 0.5), 1.0 / 60.0); }
    ManagerDung& manager() { return *ManagerDung::Instance(); }
    Player& hero() { return *Player::Instance(); }
    ResourceData& wallet() { return *GameDataCenter::Instance()->resourceData; }
    float Gold() { return wallet()[ResourceType::Gold]; }
    template <class W>
    W& WindowOf(WindowType type) {
        auto* w = dynamic_cast<W*>(WindowManager::Instance()->Find(type));
        EXPECT_NE(w, nullptr);
        return *w;
    }
    bool LoadScreenShown() {
        return WindowManager::Instance()->Find(WindowType::LoadScreenInGame)->IsShown();
    }
    // `lvl` is the highest opened level and is played; the run screen is live.
    void StartRun(int lvl) {
        manager().lvl.SetValue(lvl);
        ASSERT_TRUE(StartLevelRun(lvl));
        Seconds(LoadScreenInGame::kDuration + 0.5);
        ASSERT_FALSE(LoadScreenShown());
    }
    // The next ad request goes to the scripted SDK (an even count after the partner's first).
    ScriptedRewardedSdk& InstallSdk() {
        auto owned = std::make_unique<ScriptedRewardedSdk>();
        ScriptedRewardedSdk& sdk = *owned;
        AdMediation::Install(std::move(owned));
        AdWindow::Instance()->counterReward.SetValue(1);
        return sdk;
    }
    // The hero steps into the finish; the results open a second later.
    void Finish() {
        FinishRoom* finish = scene().FindObjectOfType<FinishRoom>();
        ASSERT_NE(finish, nullptr);
        finish->Finish();
        Seconds(1.05);
    }
    int Count(const std::string& event) const {
        return int(std::count_if(analytics->events.begin(), analytics->events.end(),
                                 [&](const RecordedEvent& e) { return e.name == event; }));
    }
    // A button a finger could press: shown, interactable, under no deaf group.
    static bool Pressable(const Button* b) {
        if (!b || !b->gameObject().activeInHierarchy() || !b->interactable) return false;
        for (const GameObject* o = &b->gameObject(); o; o = o->parent())
            if (const CanvasGroup* g = o->GetComponent<CanvasGroup>())
                if (!g->interactable || !g->blocksRaycasts || g->alpha <= 0.0f) return false;
        return true;
    }

    std::unique_ptr<Game> game;
    AnalyticsRecorder* analytics = nullptr;
};

}  // namespace vm
