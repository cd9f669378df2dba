/*
 * Runs the settings window and the two dialogs inside it that lead to wiping the saved data. Start
 * wires the buttons with handlers that hold a Ref and look their window up again at each click.
 * Delete data shows InfoWindow, its Send shows ConfirmWindow through the SettingWindow instance,
 * and Confirm calls ProccesDelete, which ends in DeleteAndQuit. The dialogs appear and disappear
 * through their CanvasGroup, so IsShown reads that group and keeps no flag of its own.
 */
#include "ui/SettingWindow.h"

#include "economy/Balance.h"
#include "platform/services/Analytics.h"
#include "platform/services/device/Device.h"
#include "platform/store/Store.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTween.h"
#include "services/AudioManager.h"
#include "ui/LanguagePanel.h"

#include <functional>

namespace vm {
namespace {

void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Button);
}

// The three fields have to change together. Alpha only hides the picture; a dialog left at alpha 0
// with blocksRaycasts on would still catch the touches meant for the settings card below it. A
// missing group is skipped.
void SetGroup(const Ref<CanvasGroup>& ref, bool shown) {
    if (CanvasGroup* group = ref.Get()) {
        group->alpha = shown ? 1.0f : 0.0f;
        group->interactable = shown;
        group->blocksRaycasts = shown;
    }
}

// Listeners are added, not replaced, so wiring the same button twice would run its action twice
// per click. Call it from Start only. A button that is not set is skipped.
void OnClick(const Ref<Button>& button, std::function<void()> call) {
    if (Button* b = button.Get()) b->onClick.AddListener(std::move(call));
}

}  // namespace

// ------------------------------------------------------------------ InfoWindow

void InfoWindow::Start() {
    Ref<InfoWindow> self = this;
    OnClick(btnSend, [self] {
        PlayButtonSound();
        InfoWindow* info = self.Get();
        if (SettingWindow* settings = SettingWindow::Instance(); info && settings)
            if (ConfirmWindow* confirm = settings->confirmWindow.Get()) confirm->ShowWindow();
    });
    OnClick(btnClose, [self] {
        if (InfoWindow* info = self.Get()) info->HideWindow();
    });
}

void InfoWindow::ShowWindow() {
    SetGroup(canvasGroup, true);
    // The prepared text is put back at each showing, so anything typed earlier is dropped.
    if (TextInput* field = inputField.Get()) field->SetText(kPreparedText);
}

void InfoWindow::HideWindow() {
    SetGroup(canvasGroup, false);
}

bool InfoWindow::IsShown() const {
    const CanvasGroup* group = canvasGroup.Get();
    return group && group->blocksRaycasts;
}

// ------------------------------------------------------------------ ConfirmWindow

void ConfirmWindow::Start() {
    Ref<ConfirmWindow> self = this;
    OnClick(btnConfirm, [self] {
        ConfirmWindow* confirm = self.Get();
        if (!confirm) return;
        // With a progress image this returns at once and the confirm dialog stays up with its bar
        // while the info dialog behind it goes away. Without one the wipe and the quit request
        // have already happened when the next line runs.
        confirm->ProccesDelete();
        if (InfoWindow* info = confirm->infoWindow.Get()) info->HideWindow();
        PlayButtonSound();
    });
    OnClick(btnNo, [self] {
        ConfirmWindow* confirm = self.Get();
        if (!confirm) return;
        confirm->HideWindow();
        if (InfoWindow* info = confirm->infoWindow.Get()) info->HideWindow();
        PlayButtonSound();
    });
    OnClick(btnClose, [self] {
        if (ConfirmWindow* confirm = self.Get()) confirm->HideWindow();
    });
    // The bar stays out of sight until ProccesDelete switches it on.
    if (Image* fill = image.Get()) fill->gameObject().SetActive(false);
}

void ConfirmWindow::ShowWindow() {
    for (const Ref<Button>* b : {&btnConfirm, &btnNo})
        if (Button* button = b->Get()) button->interactable = true;
    SetGroup(canvasGroup, true);
}

void ConfirmWindow::HideWindow() {
    SetGroup(canvasGroup, false);
}

bool ConfirmWindow::IsShown() const {
    const CanvasGroup* group = canvasGroup.Get();
    return group && group->blocksRaycasts;
}

void ConfirmWindow::ProccesDelete() {
    // A second call while the bar fills must not start another fill and another wipe. The flag is
    // not cleared again, as this path ends in quitting the game.
    if (deleting_) return;
    deleting_ = true;
    // With these buttons dead and OnBack returning early on IsDeleting, neither the dialog nor
    // Back can interrupt the fill.
    for (const Ref<Button>* b : {&btnConfirm, &btnNo, &btnClose})
        if (Button* button = b->Get()) button->interactable = false;
    Image* fill = image.Get();
    // With no bar to wait for, the wipe follows immediately.
    if (!fill) {
        DeleteAndQuit();
        return;
    }
    fill->gameObject().SetActive(true);
    fill->fillAmount = 0.0f;
    // Real time: the bar fills even if the game were paused behind the settings.
    UiTween::FillAmount(fill, 1.0f, kFillSeconds)
        .SetTimeBase(TimeBase::Real)
        .OnComplete([self = Ref<ConfirmWindow>(this)] {
            // The tween ends long after this method has returned, so the window is looked up
            // again. If it is gone by then, nothing is deleted.
            ConfirmWindow* confirm = self.Get();
            if (!confirm) return;
            if (Image* f = confirm->image.Get()) f->gameObject().SetActive(false);
            confirm->HideWindow();
            confirm->DeleteAndQuit();
        });
}

void ConfirmWindow::DeleteAndQuit() {
    // The unsent events go with the data; the store takes no write after DeleteAll, so what
    // the game saves on its way out cannot bring a key back.
    Analytics::Instance().Reset();
    Store::Get().DeleteAll();
    Device::Get().Quit();
}

// ------------------------------------------------------------------ SettingWindow

void SettingWindow::Awake() {
    Window::Awake();
    RegisterInstance(this);
}

void SettingWindow::Start() {
    Ref<SettingWindow> self = this;
    OnClick(btnPrivacy, [self] {
        PlayButtonSound();
        if (SettingWindow* w = self.Get()) w->OpenLink();
    });
    OnClick(btnClose, [self] {
        PlayButtonSound();
        if (SettingWindow* w = self.Get()) w->CloseWindow();
    });
    OnClick(btnDeleteData, [self] {
        SettingWindow* w = self.Get();
        if (w && w->infoWindow) w->infoWindow->ShowWindow();
        PlayButtonSound();
    });
    switches.Init();
}

void SettingWindow::ShowWindow() {
    // The switches are drawn from the managers before the layer comes up, so a change made while
    // it was closed does not depend on the change events alone.
    switches.Redraw();
    Window::ShowWindow();
}

void SettingWindow::CloseWindow() {
    if (Canvas* c = canvas.Get()) c->SetEnabled(false);
    if (GraphicRaycaster* r = graphicRaycaster.Get()) r->SetEnabled(false);
}

void SettingWindow::OpenLink() {
    (void)Device::Get().OpenAddress("privacyPolicy");
}

void SettingWindow::OnBack() {
    // Checks run from the topmost layer down and each one returns, so one press closes one thing.
    // With both dialogs open, the first press closes the confirmation, the second the info dialog,
    // and a later one the language list or the window. During a deletion the press is swallowed.
    ConfirmWindow* confirm = confirmWindow.Get();
    if (confirm && confirm->IsDeleting()) return;
    if (confirm && confirm->IsShown()) {
        confirm->HideWindow();
        return;
    }
    if (InfoWindow* info = infoWindow.Get(); info && info->IsShown()) {
        info->HideWindow();
        return;
    }
    if (LanguagePanel* languages = LanguagePanel::Instance(); languages && languages->isShow) {
        languages->HideWindow();
        return;
    }
    CloseWindow();
}

}  // namespace vm
