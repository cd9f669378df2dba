#pragma once
// SettingWindow: sound, music and vibration switches, the language list, the privacy page and
// the delete-my-data flow (InfoWindow, then ConfirmWindow), opened from the menu's top bar.
// Close disables only the layer and its hit-tester; the next ShowWindow restores everything.
//
// InfoWindow and ConfirmWindow are dialogs inside the settings layer with faders of their own.
// Nothing is sent anywhere: the info dialog says plainly that continuing deletes the data on
// this device; the confirmation fills its bar for 1 s, then wipes the store (which takes no
// write after that), drops the unsent analytics and quits, so the next start is a first start.

#include "core/SingleInstance.h"
#include "platform/engine/Ref.h"
#include "ui/TougglePanel.h"
#include "ui/Window.h"

namespace vm {

class Button;
class CanvasGroup;
class Image;
class TextInput;

class InfoWindow : public Component {
  public:
    static constexpr const char* kPreparedText = "HELLO. PLEASE DELETE MY ACCOUNT AND DATA.";

    Ref<TextInput> inputField;
    Ref<Button> btnSend, btnClose;
    Ref<CanvasGroup> canvasGroup;

    void Start() override;
    virtual void ShowWindow();
    virtual void HideWindow();
    bool IsShown() const;
};

class ConfirmWindow : public Component {
  public:
    static constexpr float kFillSeconds = 1.0f;

    Ref<Image> image;  // the progress fill
    Ref<Button> btnConfirm, btnNo, btnClose;
    Ref<CanvasGroup> canvasGroup;
    Ref<InfoWindow> infoWindow;

    void Start() override;
    virtual void ShowWindow();
    virtual void HideWindow();
    void ProccesDelete();
    bool IsShown() const;
    bool IsDeleting() const { return deleting_; }

  private:
    // The wipe, right before the quit: nothing writes a key back after it.
    void DeleteAndQuit();
    bool deleting_ = false;
};

class SettingWindow : public Window, public KeepFirstInstance<SettingWindow> {
  public:
    Ref<Button> btnClose, btnPrivacy, btnDeleteData;
    SoundSwitches switches;
    Ref<InfoWindow> infoWindow;
    Ref<ConfirmWindow> confirmWindow;

    void Awake() override;
    void Start() override;
    void ShowWindow() override;
    using Window::ShowWindow;
    void CloseWindow();
    void OpenLink();
    // Back: the top dialog closes, else the window.
    void OnBack();
};

}  // namespace vm
