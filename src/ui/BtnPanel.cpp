/*
 * Runs one tab button of the bottom bar: its lit look, its lock, and the finger that points at it.
 * Init links the tab to its bar and wires the press; OpenTab then announces the tab, adjusts the
 * main window, has the bar switch windows and lights the tab. Widgets and the main window may be
 * missing, and the steps that need them are then skipped.
 */
#include "ui/BtnPanel.h"

#include "dungeon/ManagerDung.h"
#include "platform/services/Analytics.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"
#include "services/AudioManager.h"
#include "ui/MainWindow.h"
#include "ui/PanelDown.h"
#include "ui/WindowManager.h"

#include <string>

namespace vm {

PanelDown* BtnPanel::Bar() const {
    return panelDown_.Get();
}

// Call once per tab: each call adds another press listener. The main window's tab also opens its
// window here, without the events, sound or analytics of a real press.
void BtnPanel::Init(PanelDown& panelDown) {
    panelDown_ = &panelDown;
    if (windowType == WindowType::MainWindow) {
        panelDown.AllDisactive();
        panelDown.ChooseWindow(WindowType::MainWindow);
        ActiveState();
    }
    if (Button* b = btn.Get())
        b->onClick.AddListener([self = Ref<BtnPanel>(this)] {
            if (BtnPanel* tab = self.Get()) tab->OpenTab();
        });
}

// The events are raised first, so their listeners run before this method has changed the map, the
// bar or the tab's look.
void BtnPanel::OpenTab() {
    OnClickTab.Raise();
    WindowManager::OnTabPressed.Raise(windowType);
    Analytics::Instance().LogEvent("Click_Tab_" + std::string(WindowTypeName(windowType)),
                                   {{"Level", ManagerDung::MaxOpenedLvl()}});
    MainWindow* main = MainWindow::Instance();
    PanelDown* bar = Bar();
    if (main && main->mapLevels) {
        if (windowType == WindowType::MainWindow)
            main->mapLevels->ShowMap();
        else
            main->mapLevels->HideMap();
    }
    if (windowType == WindowType::MainWindow && bar) bar->OnPanelAfterTutor();
    if (main) main->ShowGemCounter(windowType == WindowType::Shop);
    if (windowType == WindowType::DailyTask && bar) bar->OffFingerDaily();
    if (main) main->HideInputBlocker();
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Button);
    if (bar) {
        // The bar is reset before the new window is chosen, and ActiveState comes after both, so
        // this tab ends up lit whatever the reset did to it.
        bar->AllDisactive();
        bar->ChooseWindow(windowType);
    }
    HideFinger();
    ActiveState();
}

void BtnPanel::ActiveState() {
    if (MainWindow* main = MainWindow::Instance())
        if (PanelUp* up = main->panelUp.Get()) up->UpdatePanel(windowType);
    if (Image* bg = activeBG.Get()) bg->gameObject().SetActive(true);
    // Stops the previous scaling first, so two tweens never pull the icon's size at once.
    scale_.Kill();
    if (Image* icon = activeIcon.Get()) scale_ = Tween::Scale(&icon->gameObject(), 1.1f, 0.2f);
}

void BtnPanel::DisactiveState() {
    scale_.Kill();
    if (Image* icon = activeIcon.Get()) icon->gameObject().SetLocalScale(Vec3(1.0f));
    if (Image* bg = activeBG.Get()) bg->gameObject().SetActive(false);
}

// The background's own active flag is the state; no separate one is kept. A tab without a
// background counts as inactive.
bool BtnPanel::IsActive() const {
    const Image* bg = activeBG.Get();
    return bg && bg->gameObject().activeSelf();
}

void BtnPanel::ScaleBtn() {
    Image* icon = iconMenu.Get();
    if (!icon) return;
    scaleIcon_.Kill();
    // Back to normal size first, so a repeated call does not start from a half-grown icon.
    icon->gameObject().SetLocalScale(Vec3(1.0f));
    scaleIcon_ = Tween::Scale(&icon->gameObject(), 1.5f, 0.4f).SetLoops(10, LoopType::Yoyo);
}

void BtnPanel::ShowFinger() {
    Image* hand = finger.Get();
    if (!hand) return;
    hand->gameObject().SetActive(true);
    UiTween::Fade(hand, 1.0f, 0.5f);
    // The bobbing is relative to where the hand stands now: from y to y + 30 and back, until
    // HideFinger stops it.
    if (auto* rect = hand->gameObject().GetComponent<RectTransform>())
        showFinger_ = UiTween::AnchorPosY(rect, rect->anchoredPosition.y + 30.0f, 0.5f)
                          .SetLoops(kInfiniteLoops, LoopType::Yoyo);
    if (Image* icon = iconMenu.Get())
        scaleIcon_ =
            Tween::Scale(&icon->gameObject(), 1.3f, 0.5f).SetLoops(kInfiniteLoops, LoopType::Yoyo);
}

void BtnPanel::HideFinger() {
    Image* hand = finger.Get();
    // OpenTab calls this on every press, so a hand that is missing or already hidden ends it here.
    if (!hand || !hand->gameObject().activeSelf()) return;
    scaleIcon_.Kill();
    showFinger_.Kill();
    // The hand is switched off only once it has faded out. It may be destroyed during that half
    // second, hence the Ref.
    UiTween::Fade(hand, 0.0f, 0.5f).OnComplete([h = Ref<Image>(hand)] {
        if (Image* i = h.Get()) i->gameObject().SetActive(false);
    });
    if (Image* icon = iconMenu.Get()) icon->gameObject().SetLocalScale(Vec3(1.0f));
}

// True means locked: the lock icon shows and the button stops taking presses.
void BtnPanel::EnableBlockPanel(bool isOn) {
    if (Image* lock = icoBlock.Get()) lock->gameObject().SetActive(isOn);
    InteractBtn(!isOn);
}

void BtnPanel::InteractBtn(bool isOn) {
    if (Button* b = btn.Get()) b->interactable = isOn;
}

}  // namespace vm
