/*
 * Offers a way out when a stat upgrade is too expensive: a rewarded video or the shop. Init must
 * come before a watch press, as it stores the stat and picks the visible choice. The video path
 * copies that stat, hides the window and calls Upgrade when the reward arrives; the shop path
 * opens the shop and hides the window.
 */
#include "progression/NotEnoughMoneyWindow.h"

#include "core/GameDataCenter.h"
#include "core/MenuShell.h"
#include "core/Seam.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"
#include "progression/Stat.h"
#include "progression/StatsConfig.h"
#include "services/AdWindow.h"
#include "ui/WindowManager.h"

namespace vm {

namespace {

template <class T>
void ShowOf(const Ref<T>& c, bool on) {
    if (T* t = c.Get()) t->gameObject().SetActive(on);
}

}  // namespace

void NotEnoughMoneyWindow::Awake() {
    Window::Awake();
    RegisterInstance(this);
}

void NotEnoughMoneyWindow::Start() {
    if (Button* b = btnWatch.Get()) b->onClick.AddListener([this] { OnWatchPressed(); });
    if (Button* b = btnGoToShop.Get()) b->onClick.AddListener([this] { OnGoToShopPressed(); });
    if (Button* b = btnClose.Get()) b->onClick.AddListener([this] { OnClosePressed(); });
}

void NotEnoughMoneyWindow::Init(const Stat& stat, bool conditionGoToShop) {
    statCurrent = stat.statType;
    // The two pairs get opposite values, so a button never shows without its text or beside the
    // other choice.
    ShowOf(btnGoToShop, conditionGoToShop);
    ShowOf(txtGoToShop, conditionGoToShop);
    ShowOf(btnWatch, !conditionGoToShop);
    ShowOf(txtGoToWatch, !conditionGoToShop);
}

void NotEnoughMoneyWindow::ShowWindow() {
    // The window's own event (not the partner window's).
    Analytics::Instance().LogEvent("Show_Not_Enough_Money_Window");
    Window::ShowWindow();
    isShow = true;
}

void NotEnoughMoneyWindow::HideWindow() {
    isShow = false;
    Window::HideWindow();
}

void NotEnoughMoneyWindow::Upgrade(StatType type) {
    // Looked up again here because the reward arrives after the window has closed, by which time
    // the game data may be gone.
    GameDataCenter* data = GameDataCenter::Instance();
    if (!data || !data->statsConfig) return;
    data->statsConfig->GetStat(type).UpgradeStat();  // nothing at the maximum
}

void NotEnoughMoneyWindow::OnWatchPressed() {
    // Without an Init there is no stat to reward, so no video is started.
    if (!statCurrent) return;
    Analytics::Instance().LogEvent("Ads_Reward_Upgrade_Stat");
    // The stat of this request: a later Init for another row does not redirect the reward, and
    // the request's one ending pays it once.
    const StatType stat = *statCurrent;
    // The callback can outlive the window, so it holds a Ref and tests it instead of capturing
    // this.
    Ref<NotEnoughMoneyWindow> self = this;
    HideWindow();
    if (AdWindow* ads = AdWindow::Instance())
        ads->ShowAd(AdType::Rewarded, [self, stat] {
            if (NotEnoughMoneyWindow* w = self.Get()) w->Upgrade(stat);
        });
}

void NotEnoughMoneyWindow::OnGoToShopPressed() {
    if (MenuShell* shell = Seam<MenuShell>::Get()) shell->PressShopTab();
    // The result is dropped: this window closes whether or not the shop opened.
    if (WindowManager* windows = WindowManager::Instance())
        (void)windows->OpenWindow(WindowType::Shop);
    HideWindow();
}

void NotEnoughMoneyWindow::OnClosePressed() {
    HideWindow();
}

}  // namespace vm
