/*
 * Opens and closes the game's windows through the manager and checks what a player would see and
 * touch, then times the load screen. The base fixture builds the real window layout in a fresh
 * engine, so each test starts with its windows hidden. The load screen fixture adds listeners for
 * the two end events and advances game time in fixed steps. Window tests read state straight after
 * a call, while load screen tests must run frames before an event can arrive.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiTree.h"
#include "root/GameWindows.h"
#include "ui/LoadScreenInGame.h"
#include "ui/UIConfig.h"
#include "ui/WindowLayout.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm {
namespace {

// Records which show and hide forms a window received.
class ProbeWindow : public Window {
  public:
    std::vector<std::string> calls;
    void ShowWindow() override {
        // The base form runs first, so the probe really changes state as well as logging the call.
        Window::ShowWindow();
        calls.push_back("show");
    }
    void ShowWindow(bool inGame) override {
        Window::ShowWindow(inGame);
        calls.push_back(inGame ? "show(true)" : "show(false)");
    }
    void HideWindow() override {
        Window::HideWindow();
        calls.push_back("hide");
    }
};

class WindowManagerTest : public ::testing::Test {
  protected:
    // Runs after the members below are built, so anything logged while building the layout is
    // drained too and a test counts just its own problems.
    void SetUp() override { Log::TakeCapturedProblems(); }
    // Declared first because the members below take references from it: members are built in this
    // order and destroyed in reverse.
    Engine engine;
    // The game's windows animate (the pause window's switches): tweens run as in the game.
    TweenSystem& tweens = engine.AddSystem<TweenSystem>();
    Scene& scene = engine.scene();
    WindowManager& manager = BuildWindowLayout(scene, GameWindowBuilders());

    // Needs a registered kind, since Find returns null for others, such as value 15.
    Window& Get(WindowType t) { return *manager.Find(t); }
    static bool FullyShown(Window& w) {
        return w.IsShown() && w.canvasGroup->alpha == 1.0f && w.canvasGroup->interactable &&
               w.canvasGroup->blocksRaycasts && w.graphicRaycaster->enabled();
    }
    // Not the negation of FullyShown: a window left half switched, say invisible but still
    // catching touches, fails both checks.
    static bool FullyHidden(Window& w) {
        return !w.IsShown() && w.canvasGroup->alpha == 0.0f && !w.canvasGroup->interactable &&
               !w.canvasGroup->blocksRaycasts && !w.graphicRaycaster->enabled();
    }
};

TEST_F(WindowManagerTest, EveryKindButTheReservedOneHasAHiddenWindow) {
    EXPECT_EQ(WindowManager::Instance(), &manager);
    for (WindowType t : kAllWindowTypes) {
        // An assert, not an expect, because Get on the next line dereferences the same lookup.
        ASSERT_NE(manager.Find(t), nullptr) << WindowTypeName(t);
        EXPECT_TRUE(FullyHidden(Get(t))) << WindowTypeName(t);
    }
    EXPECT_EQ(manager.Find(static_cast<WindowType>(15)), nullptr);
    EXPECT_EQ(manager.windows.size(), 18u);
}

TEST_F(WindowManagerTest, OpeningOneWindowLeavesTheOthersAndOrderDecidesWhatIsOnTop) {
    manager.OpenWindow(WindowType::SettingWindow);
    manager.OpenWindow(WindowType::PauseWindow);
    EXPECT_TRUE(FullyShown(Get(WindowType::SettingWindow)));
    EXPECT_TRUE(FullyShown(Get(WindowType::PauseWindow)));
    const auto order = SortedCanvases(scene, RenderMode::ScreenSpace);
    // Two canvases, although 18 windows exist: hidden ones are left out of the drawing order.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.back(), Get(WindowType::PauseWindow).canvas.Get()) << "drawn last, on top";

    // The layout binding pair: lift to 1, put back to 0.
    Window& settings = Get(WindowType::SettingWindow);
    settings.InreaseOrder();
    EXPECT_EQ(settings.canvas->sortingOrder, 1);
    settings.DicreaseOrder();
    EXPECT_EQ(settings.canvas->sortingOrder, 0);
}

TEST_F(WindowManagerTest, ShowingAndHidingTwiceChangesNothingAndRaisesNoError) {
    manager.CloseWindow(WindowType::PauseWindow);
    EXPECT_TRUE(FullyHidden(Get(WindowType::PauseWindow)));
    manager.OpenWindow(WindowType::PauseWindow);
    manager.OpenWindow(WindowType::PauseWindow);
    EXPECT_TRUE(FullyShown(Get(WindowType::PauseWindow)));
    EXPECT_TRUE(Log::TakeCapturedProblems().empty());
}

TEST_F(WindowManagerTest, AMissingKindIsReportedAndChangesNoWindow) {
    manager.windows.erase(WindowType::Shop);
    EXPECT_FALSE(manager.OpenWindow(WindowType::Shop));
    EXPECT_FALSE(manager.OpenWindow(WindowType::Shop, true));
    EXPECT_FALSE(manager.CloseWindow(static_cast<WindowType>(15)));
    const auto problems = Log::TakeCapturedProblems();
    // One problem for each failed call, in call order, so index 2 belongs to the close, whose
    // unnamed kind is printed by number.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("no window registered for Shop"), std::string::npos);
    EXPECT_NE(problems[2].find("WindowType(15)"), std::string::npos);
    for (WindowType t : kAllWindowTypes) {
        // Shop was erased above, so Get has no window to return for it.
        if (t == WindowType::Shop) continue;
        EXPECT_TRUE(FullyHidden(Get(t)));
    }
}

TEST_F(WindowManagerTest, TheManagerCallsTheOverriddenFormsAndLooksUpEveryTime) {
    GameObject* o = scene.CreateObject("probe");
    o->AddComponent<Canvas>();
    o->AddComponent<CanvasGroup>();
    o->AddComponent<GraphicRaycaster>();
    auto& probe = o->AddComponent<ProbeWindow>();
    manager.windows[WindowType::BossWindow] = &probe;  // swapped after the layout: seen at once
    manager.OpenWindow(WindowType::BossWindow);
    manager.OpenWindow(WindowType::BossWindow, true);
    manager.CloseWindow(WindowType::BossWindow);
    // The exact list also shows that neither show form passes through the other's override, which
    // would log an extra entry.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"show", "show(true)", "hide"}));
}

TEST_F(WindowManagerTest, ASecondManagerDoesNotTakeOverInstance) {
    auto& second = scene.CreateObject("second")->AddComponent<WindowManager>();
    EXPECT_EQ(WindowManager::Instance(), &manager);
    EXPECT_NE(WindowManager::Instance(), &second);
}

class LoadScreenTest : public WindowManagerTest {
  protected:
    // Declared before the subscriptions, so the counters outlive the callbacks that write to them.
    int game = 0, menu = 0;
    Subscription a = LoadScreenInGame::OnFinishLoadForGame().Subscribe([this] { ++game; });
    Subscription b = LoadScreenInGame::OnFinishLoadForMenu().Subscribe([this] { ++menu; });
    LoadScreenInGame& screen =
        static_cast<LoadScreenInGame&>(*manager.Find(WindowType::LoadScreenInGame));
    // With steps of 0.1 s, a three second load takes 30 frames.
    void Frames(int n) { engine.RunFrames(n, 0.1); }
};

TEST_F(LoadScreenTest, ForARunOnlyTheGameEventIsRaisedExactlyThreeSecondsLater) {
    Frames(1);
    manager.OpenWindow(WindowType::LoadScreenInGame, true);
    EXPECT_TRUE(FullyShown(screen));
    // 2.9 s of 3 s leaves the bar near 0.97, between the two bounds below.
    Frames(29);
    EXPECT_EQ(game, 0);
    EXPECT_TRUE(screen.IsShown());
    EXPECT_GT(screen.progressBar->value(), 0.9f);
    EXPECT_LT(screen.progressBar->value(), 1.0f);
    Frames(1);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(menu, 0);
    EXPECT_FLOAT_EQ(screen.progressBar->value(), 1.0f);
    EXPECT_TRUE(FullyHidden(screen));
    // Four more seconds, longer than a whole load, would expose a second event.
    Frames(40);
    EXPECT_EQ(game, 1) << "raised once";
}

TEST_F(LoadScreenTest, ForTheMenuEitherFormRaisesOnlyTheMenuEvent) {
    manager.OpenWindow(WindowType::LoadScreenInGame, false);
    // One frame more than the load needs, as this test is about which event comes, not when.
    Frames(31);
    EXPECT_EQ(menu, 1);
    manager.OpenWindow(WindowType::LoadScreenInGame);
    Frames(31);
    EXPECT_EQ(menu, 2);
    EXPECT_EQ(game, 0);
}

TEST_F(LoadScreenTest, TheBarFreezesWithGameTimeAndAReshowStartsItOver) {
    manager.OpenWindow(WindowType::LoadScreenInGame, true);
    Frames(20);
    Time::SetTimeScale(0.0f);
    // Ten seconds of frames at scale zero add nothing to the 2 s already counted.
    Frames(100);
    EXPECT_EQ(game, 0);
    Time::SetTimeScale(1.0f);
    manager.OpenWindow(WindowType::LoadScreenInGame, false);  // a second switch takes over
    // Had the count carried on from 2 s, the event would have come after 10 of these frames; a
    // restart needs all 30.
    Frames(29);
    EXPECT_EQ(game + menu, 0);
    Frames(1);
    EXPECT_EQ(menu, 1);
    EXPECT_EQ(game, 0);
}

TEST_F(LoadScreenTest, AHiddenLoadScreenKeepsCountingAndStillEnds) {
    manager.OpenWindow(WindowType::LoadScreenInGame, true);
    // Closing hides the window but does not cancel the load, so the game event still arrives.
    manager.CloseWindow(WindowType::LoadScreenInGame);
    Frames(31);
    EXPECT_EQ(game, 1);
}

TEST(UIConfigTest, EveryTabHasAnIconAndATitleKey) {
    const UIConfig c = UIConfig::Default();
    // A missing key makes at() throw, which fails the test.
    EXPECT_EQ(c.windowSprites.at(WindowType::Shop), "Window_Shop");
    EXPECT_EQ(c.namesWindow.at(WindowType::MainWindow), "Window_title_MainWindow");
    EXPECT_EQ(c.statSprites.size(), 7u);
    EXPECT_EQ(c.questSprites.size(), 9u);
}

}  // namespace
}  // namespace vm
