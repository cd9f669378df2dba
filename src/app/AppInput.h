#pragma once
// AppInput: forwards the window's pointer and key events to the input layer and the UI, and
// reads the steering: the arrow keys, a controller's left stick or (for the sandbox hero) a
// mouse/finger drag. Letter keys never steer: the game reads S and D itself (the pointer
// marker).
//
// The UI gets the wheel (over the pointer), typed text and menu keys: arrow keys, the d-pad
// and the stick (once per push past half way) move its focus, Enter or A presses, Escape or B
// goes back. Escape with nothing to go back to quits, unless escapeQuits is off. While a text field
// is edited, keys edit it (Backspace, Delete, Left, Right, Home, End; Enter and Escape end the
// editing) and reach neither the game nor the steering.

#include "platform/engine/Math.h"
#include "platform/input/ThreeFingerTap.h"
#include "platform/render/InputSink.h"

#include <SDL_keycode.h>

#include <set>

namespace vm {
class DebugConsoleOverlay;
class UiEventSystem;
}  // namespace vm

namespace vm {

class AppInput : public IInputSink {
  public:
    // The steering direction, x right and y away from the camera, length at most 1.
    Vec2 Move() const;
    // The keys' and the controller stick's part of Move(), without the pointer drag.
    Vec2 KeysAndStick() const;
    // A pointer (mouse button or finger) is down on the game, not on the UI.
    bool PointerHeld() const { return dragging_; }
    bool quitRequested() const { return quit_; }
    // The developer respawn key (R) was pressed since the last call.
    bool TakeRespawnRequest() {
        const bool r = respawn_;
        respawn_ = false;
        return r;
    }

    void PointerDown(int64_t pointerId, float x, float y) override;
    void PointerMove(int64_t pointerId, float x, float y) override;
    void PointerUp(int64_t pointerId, float x, float y) override;
    void KeyDown(int32_t keycode) override;
    void KeyUp(int32_t keycode) override;
    void Stick(float x, float y) override;
    void Wheel(float x, float y, float notchesX, float notchesY) override;
    void TextTyped(const char* utf8) override;
    void KeyRepeat(int32_t keycode) override;
    void ControllerButton(int32_t button, bool down) override;
    // Each lifecycle moment asks for a save; the system ending the game also quits.
    void Lifecycle(AppLifecycle moment) override {
        saveRequested_ = true;
        if (moment == AppLifecycle::Terminating) quit_ = true;
    }
    // A save was asked for since the last call.
    bool TakeSaveRequest() {
        const bool r = saveRequested_;
        saveRequested_ = false;
        return r;
    }

    // F1 opens and closes the debug console (when enabled), as does a three-finger tap.
    static constexpr int32_t kConsoleKey = SDLK_F1;

    // Pointer events go to the debug console first (while it is open and under the pointer),
    // then the UI; a press that lands on either does not steer.
    DebugConsoleOverlay* console = nullptr;
    UiEventSystem* ui = nullptr;
    // While set (the hero is being steered in a run), the arrow keys and the stick only steer
    // and leave the UI's focus alone; the d-pad, Enter and Escape still reach the UI.
    bool arrowsSteer = false;
    // Escape that nothing on the screen takes quits (the sandbox). The game asks first: its
    // main window takes Escape, and under a loading screen Escape does nothing.
    bool escapeQuits = true;

  private:
    // Editing keys of the field being edited; true when the key was one.
    bool EditKey(int32_t keycode);
    // Arrow keys and the d-pad: the UI's focus; Enter and Escape: press and back.
    void MenuKey(int32_t keycode);

    std::set<int32_t> keys_;
    bool stickPushed_ = false;
    Vec2 stick_{0.0f};
    bool dragging_ = false;
    int64_t dragPointer_ = 0;
    Vec2 dragStart_{0.0f}, dragNow_{0.0f};
    bool quit_ = false;
    bool respawn_ = false;
    bool saveRequested_ = false;
    ThreeFingerTap fingers_;
};

}  // namespace vm
