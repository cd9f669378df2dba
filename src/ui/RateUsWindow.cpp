/*
 * Runs the rating prompt and the dislike form behind it. The prompt is considered when loading for
 * the menu finishes and can appear at two points of progress, until kRatedKey is stored. Yes
 * stores that key and opens the store page, No leads to the dislike form, and Close leaves the key
 * unset.
 */
#include "ui/RateUsWindow.h"

#include "dungeon/ManagerDung.h"
#include "platform/services/device/Device.h"
#include "platform/store/Store.h"
#include "platform/ui/Controls.h"
#include "ui/LoadScreenInGame.h"
#include "ui/WindowManager.h"

namespace vm {
namespace {

// `call` is a plain function pointer, so the lambdas passed in cannot capture; they get the window
// as an argument, and only if it still exists.
template <class W>
void OnClick(const Ref<Button>& button, W* window, void (*call)(W&)) {
    if (Button* b = button.Get())
        b->onClick.AddListener([self = Ref<W>(window), call] {
            if (W* w = self.Get()) call(*w);
        });
}

}  // namespace

void RateUsWindow::Start() {
    if (!Store::Get().HasKey(kRatedKey))
        backToMenu_ =
            LoadScreenInGame::OnFinishLoadForMenu().Subscribe([this] { ShowRateUsWindow(); });
    OnClick<RateUsWindow>(btnYes, this, [](RateUsWindow& w) {
        Store::Get().SetInt(kRatedKey, 1);
        (void)Store::Get().Save();
        (void)Device::Get().OpenAddress("gameStorePage");
        w.HideWindow();
    });
    OnClick<RateUsWindow>(btnNo, this, [](RateUsWindow& w) {
        w.HideWindow();
        if (WindowManager* windows = WindowManager::Instance())
            windows->OpenWindow(WindowType::DislikeWindow);
    });
    OnClick<RateUsWindow>(btnClose, this, [](RateUsWindow& w) { w.HideWindow(); });
}

void RateUsWindow::ShowRateUsWindow() {
    // Asked again here because Yes may have stored the key after Start subscribed.
    if (Store::Get().HasKey(kRatedKey)) return;
    const int highest = ManagerDung::MaxOpenedLvl();
    const int shown = counter.Value();
    // The counter allows one showing per point: at level 4 it goes from 0 to 1, so later returns
    // at 4 stay quiet, and at level 8 it goes from 1 to 2.
    if ((highest == 4 && shown == 0) || (highest == 8 && shown == 1)) {
        counter.SetValue(shown + 1);
        ShowWindow();
    }
}

void DislikeWindow::Start() {
    OnClick<DislikeWindow>(btnSend, this, [](DislikeWindow& w) {
        w.HideWindow();
        if (WindowManager* windows = WindowManager::Instance())
            windows->CloseWindow(WindowType::RateWindow);
    });
    OnClick<DislikeWindow>(btnClose, this, [](DislikeWindow& w) { w.HideWindow(); });
}

void DislikeWindow::ShowWindow() {
    Window::ShowWindow();
    // Each opening starts from the prepared text, replacing whatever was typed before.
    if (TextInput* field = inputField.Get()) field->SetText(kPreparedText);
}

}  // namespace vm
