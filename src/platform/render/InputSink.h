#pragma once
// IInputSink: where the desktop window delivers raw input, in window pixels (origin top-left,
// the drawable's pixels on a high-DPI screen). The input system implements it; the window
// knows nothing of what the game does with it.
//
// Pointers: the mouse is pointer kMousePointer; touch fingers use their SDL finger ids.
// Keys are SDL keycodes (SDLK_*). The stick is a game controller's left stick, each axis in
// -1..1 (+x right, +y up), with the dead zone already applied; (0, 0) when released.
// The wheel comes with the pointer's position and notches (+x right, +y away from the player;
// fractions from precise wheels and touchpads). Typed text is UTF-8, delivered only while the
// window's text input is on (DesktopWindow::SetTextInput). Controller buttons are SDL game
// controller buttons (SDL_CONTROLLER_BUTTON_*). Held keys repeat through KeyRepeat.
//
// Lifecycle: moments after which the game may be gone without another word (a phone kills a
// game in the background as a matter of course), so the game saves at each.

#include <cstdint>

namespace vm {

enum class AppLifecycle {
    FocusLost,            // the window lost the keyboard focus
    WillEnterBackground,  // the system is about to suspend the game
    Terminating,          // the system is ending the game: save and quit
};

class IInputSink {
  public:
    static constexpr int64_t kMousePointer = -1;

    virtual ~IInputSink() = default;
    virtual void PointerDown(int64_t pointerId, float x, float y) = 0;
    virtual void PointerMove(int64_t pointerId, float x, float y) = 0;
    virtual void PointerUp(int64_t pointerId, float x, float y) = 0;
    virtual void KeyDown(int32_t keycode) = 0;
    virtual void KeyUp(int32_t keycode) = 0;
    virtual void Stick(float x, float y) = 0;
    virtual void Wheel(float /*x*/, float /*y*/, float /*notchesX*/, float /*notchesY*/) {}
    virtual void TextTyped(const char* /*utf8*/) {}
    virtual void KeyRepeat(int32_t /*keycode*/) {}
    virtual void ControllerButton(int32_t /*button*/, bool /*down*/) {}
    virtual void Lifecycle(AppLifecycle /*moment*/) {}
};

}  // namespace vm
