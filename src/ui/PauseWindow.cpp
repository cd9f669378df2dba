/*
 * Ends a pause in one of two ways, both of which leave the time scale at 1. Resume just hides the
 * window and lets the run go on. Home stops and destroys the run, opens the loading screen, resets
 * the hero and hides the tutorial before it lets time move again.
 */
#include "ui/PauseWindow.h"

#include "core/Seam.h"
#include "core/TutorialMoments.h"
#include "dungeon/ManagerDung.h"
#include "platform/engine/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/device/Device.h"
#include "platform/ui/Controls.h"
#include "player/Player.h"
#include "player/PlayerMoveController.h"
#include "services/AudioManager.h"
#include "ui/WindowManager.h"

namespace vm {
namespace {

void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Button);
}

}  // namespace

void PauseWindow::Start() {
    // The handlers hold a Ref rather than a bare pointer, so a click that arrives after the window
    // is gone finds null and does nothing.
    Ref<PauseWindow> self = this;
    for (const Ref<Button>* b : {&btnResume, &btnClose})
        if (Button* button = b->Get())
            button->onClick.AddListener([self] {
                if (PauseWindow* w = self.Get()) w->OnResume();
            });
    if (Button* home = btnHome.Get())
        home->onClick.AddListener([self] {
            if (PauseWindow* w = self.Get()) w->OnHome();
        });
    switches.Init();
}

void PauseWindow::ShowWindow() {
    switches.Redraw();
    Window::ShowWindow();
}

void PauseWindow::EnablePause(bool isOn) {
    Time::SetTimeScale(isOn ? 0.0f : 1.0f);
}

void PauseWindow::OpenLink() {
    (void)Device::Get().OpenAddress("developerPrivacy");
}

void PauseWindow::OnResume() {
    PlayButtonSound();
    HideWindow();
    Time::SetTimeScale(1.0f);
}

void PauseWindow::OnHome() {
    ManagerDung* manager = ManagerDung::Instance();
    // Read before the dungeon is destroyed, so that the exit event and the arrow check below both
    // use the level being left.
    const int lvl = ManagerDung::CurrentLvl();
    if (manager) {
        // The run's timer stops with the run: the results must never count a left level.
        manager->EnableTimer(false);
        manager->DestroyDung();
    }
    if (WindowManager* windows = WindowManager::Instance())
        windows->OpenWindow(WindowType::LoadScreenInGame);
    Analytics::Instance().LogEvent("Level_Exit", {{"Level", lvl}});
    PlayButtonSound();
    if (PlayerMoveController* mover = PlayerMoveController::Instance()) mover->OffMovingPlayer();
    if (Player* hero = Player::Instance()) hero->ResetPlayer();
    TutorialMoments* tutorial = Seam<TutorialMoments>::Get();
    if (tutorial) tutorial->HideTutor();
    HideWindow();
    // Time moves again only after the dungeon is destroyed and the hero reset, so the left run
    // does not play on in between.
    Time::SetTimeScale(1.0f);
    if (lvl == 1 && tutorial) tutorial->OffArrow();
}

}  // namespace vm
