/*
 * Runs the offline notice and the timed boss banner. The notice has one decision point, Check,
 * reached from the frame counter and from the end of a load into the menu; it compares the network
 * with isShow and dismissed_ and shows or hides the window. The buttons work beside it, and Close
 * leaves dismissed_ behind to hold later checks back. The banner has no such state, just a delayed
 * call that hides it.
 */
#include "ui/DisconnectWindow.h"

#include "platform/engine/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/device/Device.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"
#include "ui/LoadScreenInGame.h"

namespace vm {

void DisconnectWindow::Start() {
    Ref<DisconnectWindow> self = this;
    if (Button* b = btnOk.Get())
        b->onClick.AddListener([self] {
            DisconnectWindow* w = self.Get();
            if (!w) return;
            if (w->CheckConnect())
                w->HideWindow();
            else
                w->ScaleTxt();
        });
    if (Button* b = btnClose.Get())
        b->onClick.AddListener([self] {
            if (DisconnectWindow* w = self.Get()) {
                w->dismissed_ = true;
                w->HideWindow();
            }
        });
    backToMenu_ = LoadScreenInGame::OnFinishLoadForMenu().Subscribe([this] { Check(); });
}

void DisconnectWindow::Update() {
    // At 60 frames a second this is one check every 10 seconds.
    if (Time::FrameCount() % kCheckFrames == 0) Check();
}

void DisconnectWindow::Check() {
    const bool online = CheckConnect();
    if (online) {
        // Being online clears the dismissal, so the next loss is announced again.
        dismissed_ = false;
        if (isShow) HideWindow();
        return;
    }
    if (isShow || dismissed_ || (inRun && inRun())) return;
    ShowWindow();
}

bool DisconnectWindow::CheckConnect() const {
    return Device::Get().IsNetworkReachable();
}

void DisconnectWindow::ShowWindow() {
    Analytics::Instance().LogEvent("No_Internet");
    Window::ShowWindow();
    isShow = true;
}

// Check relies on isShow to tell whether there is a notice to hide, so both overrides keep it in
// step with the window.
void DisconnectWindow::HideWindow() {
    isShow = false;
    Window::HideWindow();
}

void DisconnectWindow::ScaleTxt() {
    Text* text = txt.Get();
    if (!text) return;
    // The scale goes back to 1 first: a second press in mid-pulse would otherwise start from an
    // enlarged text, and the yoyo would return to that size. The two loops take 0.5 s up and 0.5 s
    // back.
    text->gameObject().SetLocalScale(Vec3(1.0f));
    scaleTxt_.Kill();
    scaleTxt_ = Tween::Scale(&text->gameObject(), 1.15f, 0.5f).SetLoops(2, LoopType::Yoyo);
}

// Sets the canvas and group up itself instead of calling the base, so the banner is visible while
// touches pass through it.
void BossWindow::ShowWindow() {
    if (Canvas* c = canvas.Get()) c->SetEnabled(true);
    if (CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 1.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    if (GraphicRaycaster* r = graphicRaycaster.Get()) r->SetEnabled(false);
    // The "Show" animation: the banner drops in and settles.
    if (GameObject* b = banner.Get()) {
        b->SetLocalScale(Vec3(0.4f));
        Tween::Scale(b, 1.0f, 0.45f).SetEase(Ease::OutBack);
    }
    // Without the kill, a banner shown again after 2 s would be hidden by the first timer 1 s
    // later.
    hide_.Kill();
    hide_ = Tween::DelayedCall(kShowSeconds, [this] { Window::HideWindow(); }).SetOwner(this);
}

}  // namespace vm
