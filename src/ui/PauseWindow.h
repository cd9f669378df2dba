#pragma once
// PauseWindow: the run's pause (the pause button has set time scale 0): Resume and Close go
// back to the run at time scale 1; Home leaves the run for the menu (the dungeon and the run's
// scope end, the loading screen covers the way back, "Level_Exit" is sent, the hero is reset);
// and the sound, music and vibration switches, which flip at once while paused.

#include "ui/TougglePanel.h"
#include "ui/Window.h"

namespace vm {

class Button;

class PauseWindow : public Window {
  public:
    Ref<Button> btnClose, btnResume, btnHome;
    SoundSwitches switches;

    void Start() override;
    void ShowWindow() override;
    using Window::ShowWindow;
    void EnablePause(bool isOn);
    void OpenLink();

    void OnResume();
    void OnHome();
};

}  // namespace vm
