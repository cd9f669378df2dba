// The rating request, the offline notice, the boss banner, and the stats tab's pulse.
#include "ShellFixture.h"
#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "economy/Resource.h"
#include "platform/services/device/Device.h"
#include "platform/services/settings/Settings.h"
#include "platform/store/Store.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "progression/Stat.h"
#include "progression/StatsConfig.h"
#include "ui/DisconnectWindow.h"
#include "ui/LoadScreenInGame.h"
#include "ui/MainWindow.h"
#include "ui/RateUsWindow.h"
#include "ui/WindowManager.h"

#include <chrono>
#include <thread>

namespace vm {
namespace {

// Works on the fully booted game, so dialogs are reached through the window manager and pressed
// with real taps.
class DialogTest : public ShellTest {
  protected:
    void SetUp() override {
        Boot();
        // Level 3 is one below the first level at which the rating request appears, so a test
        // starts with no dialog in the way.
        ManagerDung::Instance()->lvl.SetValue(3);
        Seconds(0.1);
    }
    void TearDown() override {
        // Some tests install their own device. It is removed before the base fixture takes the
        // game down.
        Device::Install(nullptr);
        ShellTest::TearDown();
    }
    // Gives null if the window is missing or is not a W. The tests use the result unchecked, so
    // the type and the class must belong together.
    template <class W>
    W* Get(WindowType type) {
        return dynamic_cast<W*>(WindowManager::Instance()->Find(type));
    }
    // The level is set before the event is raised, because the listeners read it while handling
    // the event. The short run lets the opened window settle.
    void BackToMenuAt(int opened) {
        ManagerDung::Instance()->lvl.SetValue(opened);
        LoadScreenInGame::OnFinishLoadForMenu().Raise();
        Seconds(0.1);
    }
};

TEST_F(DialogTest, TheRatingRequestShowsAtLevelFourAndAgainAtEightButNeverAfterAYes) {
    auto* rate = Get<RateUsWindow>(WindowType::RateWindow);
    BackToMenuAt(4);
    EXPECT_TRUE(rate->IsShown());
    Tap(rate->btnClose->gameObject());
    EXPECT_FALSE(rate->IsShown());
    // The same level again: the request has been made there once and is not repeated. Level 5 does
    // not bring it back either; 8 does.
    BackToMenuAt(4);
    EXPECT_FALSE(rate->IsShown());
    BackToMenuAt(5);
    EXPECT_FALSE(rate->IsShown());
    BackToMenuAt(8);
    EXPECT_TRUE(rate->IsShown());
    // Yes opens an address, so a device whose opener reports success is installed before the tap.
    Device::Install(std::make_unique<Device>(
        Settings::Get(), Device::Backends{[](const std::string&) { return true; }, {}}));
    Tap(rate->btnYes->gameObject());
    EXPECT_EQ(Store::Get().GetInt(RateUsWindow::kRatedKey), 1);
    // Puts the counter back, so that staying hidden at level 8 is due to the stored yes and not to
    // the counter.
    rate->counter.SetValue(1);
    BackToMenuAt(8);
    EXPECT_FALSE(rate->IsShown());
}

TEST_F(DialogTest, TheFeedbackDialogSaysNothingIsSentAndSendClosesTheRatingToo) {
    auto* rate = Get<RateUsWindow>(WindowType::RateWindow);
    BackToMenuAt(4);
    // No opens the feedback dialog. One tap on its send button must then close both windows.
    Tap(rate->btnNo->gameObject());
    auto* dislike = Get<DislikeWindow>(WindowType::DislikeWindow);
    ASSERT_TRUE(dislike->IsShown());
    EXPECT_EQ(dislike->inputField->text(), DislikeWindow::kPreparedText);
    Tap(dislike->btnSend->gameObject());
    EXPECT_FALSE(dislike->IsShown());
    EXPECT_FALSE(rate->IsShown());
}

TEST_F(DialogTest, TheOfflineNoticeWaitsForTheMenuDuringARunAndCloseAlwaysCloses) {
    // The network probe of this device answers false. No opener is given because the test opens no
    // address.
    Device::Install(
        std::make_unique<Device>(Settings::Get(), Device::Backends{{}, [] { return false; }}));
    // The probe's answer may arrive later than the install, so it is polled for up to 100 * 10 ms,
    // one second. The assertion below stops the test if it never came.
    for (int i = 0; i < 100 && Device::Get().IsNetworkReachable(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(Device::Get().IsNetworkReachable());
    auto* notice = Get<DisconnectWindow>(WindowType::DisconnectWindow);
    ASSERT_TRUE(ManagerDung::Instance()->StartLevelRun(2));
    // Waits until the loading screen is over and half a second more, so that the check falls
    // inside the run.
    Seconds(LoadScreenInGame::kDuration + 0.5);
    notice->Check();
    EXPECT_FALSE(notice->IsShown());
    // The return to the menu brings up the notice by itself; the test does not call Check again.
    BackToMenuAt(3);
    EXPECT_TRUE(notice->IsShown());
    // OK only pulses the text while offline; Close closes, and the next check leaves it closed.
    Tap(notice->btnOk->gameObject());
    EXPECT_TRUE(notice->IsShown());
    Tap(notice->btnClose->gameObject());
    EXPECT_FALSE(notice->IsShown());
    notice->Check();
    EXPECT_FALSE(notice->IsShown());
}

TEST_F(DialogTest, TheBossBannerTakesNoTouchAndHidesAfterThreeSeconds) {
    WindowManager::Instance()->OpenWindow(WindowType::BossWindow);
    auto* boss = Get<BossWindow>(WindowType::BossWindow);
    EXPECT_TRUE(boss->IsShown());
    EXPECT_FALSE(boss->canvasGroup->blocksRaycasts);
    // A touch on the banner goes to whatever lies under it.
    const auto hit = ui->Raycast({540, 1920 * 0.3f});
    EXPECT_TRUE(!hit || hit->canvas != boss->canvas.Get());
    // Looks 0.2 s before the end of the showing time and, after 0.4 s more, 0.2 s past it, so
    // frame rounding does not matter.
    Seconds(BossWindow::kShowSeconds - 0.2);
    EXPECT_TRUE(boss->IsShown());
    Seconds(0.4);
    EXPECT_FALSE(boss->IsShown());
}

TEST_F(DialogTest, AStatAtItsMaximumNoLongerPulsesTheStatsTab) {
    GameDataCenter* data = GameDataCenter::Instance();
    // A high level and a billion of both resources rule out a locked or unaffordable upgrade as
    // the reason for no pulse.
    ManagerDung::Instance()->lvl.SetValue(30);
    data->resourceData->GetResource(ResourceType::Gold).SetAmount(1e9f);
    data->resourceData->GetResource(ResourceType::Scroll).SetAmount(1e9f);
    // The control check: with these amounts the pulse is on. Raising each stat to its maximum is
    // the one change before the second check.
    EXPECT_TRUE(data->statsConfig->CheckMensenForScaleTutor());
    for (auto& [type, stat] : data->statsConfig->stats) stat->lvl->SetValue(stat->maxLvl);
    EXPECT_FALSE(data->statsConfig->CheckMensenForScaleTutor());
}

}  // namespace
}  // namespace vm
