/*
 * Turns window events into steering, UI actions and one-shot requests. A press is offered to the
 * debug console, then the input layer, then the UI, and starts a steering drag only if neither the
 * console nor the UI claims it. Keys go first to the text field being edited, and otherwise to the
 * menu, the held-key set and the input layer. Held keys, stick and drag are stored as state, which
 * Move() combines when it is asked, while quit and respawn are flags that wait until the app loop
 * reads them.
 */
#include "app/AppInput.h"

#include "app/DebugConsoleOverlay.h"
#include "platform/services/debug/DebugConsole.h"

#include "platform/input/InputSystem.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiEventSystem.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>
#include <SDL_timer.h>

#include <cmath>

namespace vm {
namespace {

// SDL's key codes in the input layer's terms; keys the game never reads map to Unknown.
KeyCode ToKey(int32_t code) {
    // The offset arithmetic needs the letters, digits and function keys to be consecutive in
    // KeyCode as they are in SDL: SDLK_c is A + 2.
    if (code >= SDLK_a && code <= SDLK_z) return KeyCode(int(KeyCode::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return KeyCode(int(KeyCode::Digit0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Enter;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        default:
            return KeyCode::Unknown;
    }
}

// Where an arrow key moves the UI's focus; (0, 0) for other keys.
Vec2 MenuDirection(int32_t code) {
    switch (code) {
        case SDLK_LEFT:
            return {-1, 0};
        case SDLK_RIGHT:
            return {1, 0};
        case SDLK_UP:
            return {0, 1};
        case SDLK_DOWN:
            return {0, -1};
        default:
            return {0, 0};
    }
}

// The stick moves the focus once per push beyond this, and again after it came back below
// kStickRelease.
constexpr float kStickPush = 0.5f;
// The gap below kStickPush stops a stick trembling near one threshold from moving the focus
// repeatedly: 0.6 moves it, a dip to 0.4 changes nothing, and 0.2 arms it for the next push.
constexpr float kStickRelease = 0.3f;

}  // namespace

Vec2 AppInput::KeysAndStick() const {
    // Starts from the stick and adds one unit per held arrow, so opposite arrows cancel. Right and
    // Up give (1, 1), of length 1.41, which is scaled to about (0.71, 0.71) so that diagonals are
    // no faster. Shorter vectors keep their length, and zero is never divided.
    Vec2 m = stick_;
    // Arrow keys only: S and D are the pointer marker's keys, so letters never steer.
    auto held = [&](int32_t key) { return keys_.count(key) != 0; };
    if (held(SDLK_LEFT)) m.x -= 1.0f;
    if (held(SDLK_RIGHT)) m.x += 1.0f;
    if (held(SDLK_UP)) m.y += 1.0f;
    if (held(SDLK_DOWN)) m.y -= 1.0f;
    const float len = glm::length(m);
    return len > 1.0f ? m / len : m;
}

Vec2 AppInput::Move() const {
    Vec2 m = KeysAndStick();
    if (dragging_) {
        // A floating joystick: 80 pixels of drag is full speed; screen y grows downwards.
        const Vec2 d = (dragNow_ - dragStart_) / 80.0f;
        // A drag of 40 pixels up the screen has d.y = -0.5 and adds +0.5 here. The sum is limited
        // again below, because keys and drag together can exceed length 1.
        m += Vec2(d.x, -d.y);
    }
    const float len = glm::length(m);
    return len > 1.0f ? m / len : m;
}

void AppInput::PointerDown(int64_t pointerId, float x, float y) {
    // Only fingers count towards the tap, and the tracker is given seconds, hence the division of
    // SDL's milliseconds.
    if (pointerId != kMousePointer && fingers_.FingerDown(pointerId, SDL_GetTicks64() / 1000.0))
        DebugConsole::Instance().Toggle();
    if (console && console->PointerDown(x, y)) return;
    // The input layer hears of a press even when the UI then claims it; only the console hides one
    // from it.
    if (auto* input = InputSystem::Current()) input->FeedPointerDown(pointerId, {x, y});
    if (ui) {
        // The UI must receive the press before it is asked whether that press landed on it.
        ui->PointerDown(int(pointerId), {x, y});
        if (ui->IsPressOnUi(int(pointerId))) return;
    }
    if (dragging_) return;  // one pointer steers; others are ignored
    dragging_ = true;
    dragPointer_ = pointerId;
    // Both ends start equal, so a press without movement adds nothing to Move().
    dragStart_ = dragNow_ = {x, y};
}

void AppInput::PointerMove(int64_t pointerId, float x, float y) {
    if (console && console->PointerMove(x, y)) return;
    if (auto* input = InputSystem::Current()) input->FeedPointerMove(pointerId, {x, y});
    if (ui) ui->PointerMove(int(pointerId), {x, y});
    if (dragging_ && pointerId == dragPointer_) dragNow_ = {x, y};
}

void AppInput::PointerUp(int64_t pointerId, float x, float y) {
    // Comes before the console's early return, so the finger tracker hears of each lifted finger
    // even when the console takes the release.
    if (pointerId != kMousePointer) fingers_.FingerUp(pointerId);
    if (console && console->PointerUp(x, y)) return;
    if (auto* input = InputSystem::Current()) input->FeedPointerUp(pointerId, {x, y});
    if (ui) ui->PointerUp(int(pointerId), {x, y});
    // Lifting a second finger leaves the steering finger's drag running.
    if (pointerId == dragPointer_) dragging_ = false;
}

// Returns true for any key while a field is edited, including those it does nothing with, so
// KeyDown stops there and typing never reaches keys_ or the respawn flag.
bool AppInput::EditKey(int32_t keycode) {
    TextInput* field = ui ? ui->focusedInput() : nullptr;
    if (!field) return false;
    switch (keycode) {
        case SDLK_BACKSPACE:
            ui->Backspace();
            break;
        case SDLK_DELETE:
            field->Delete();
            break;
        case SDLK_HOME:
            field->SetCaretPosition(0);
            break;
        case SDLK_END:
            field->SetCaretPosition(int(field->text().size()));  // clamped to the length
            break;
        case SDLK_LEFT:
        case SDLK_RIGHT:
        case SDLK_UP:
        case SDLK_DOWN:
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE:
            MenuKey(keycode);
            break;
        default:
            break;  // letters arrive as typed text
    }
    return true;
}

// With no UI, Escape quits whatever escapeQuits says. With one, Back() is tried first, and Escape
// quits only if that returns false and escapeQuits is set.
void AppInput::MenuKey(int32_t keycode) {
    if (!ui) {
        if (keycode == SDLK_ESCAPE) quit_ = true;
        return;
    }
    if (const Vec2 d = MenuDirection(keycode); d != Vec2(0.0f) && !arrowsSteer) ui->Navigate(d);
    if (keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER) ui->Submit();
    if (keycode == SDLK_ESCAPE && !ui->Back() && escapeQuits) quit_ = true;
}

void AppInput::KeyDown(int32_t keycode) {
    // While the console is disabled, F1 falls through and is handled like other keys.
    if (keycode == kConsoleKey && DebugConsole::Instance().IsEnabled()) {
        DebugConsole::Instance().Toggle();
        return;
    }
    // Must precede the respawn check, or typing an r into a field would ask for a respawn.
    if (EditKey(keycode)) return;
    if (keycode == SDLK_r) respawn_ = true;
    MenuKey(keycode);
    keys_.insert(keycode);
    if (auto* input = InputSystem::Current()) input->FeedKeyDown(ToKey(keycode));
}

void AppInput::KeyRepeat(int32_t keycode) {
    // Held editing keys and arrows repeat; nothing else does.
    if (ui && ui->focusedInput()) {
        // A held Enter or Escape is dropped, so holding it does not repeat the action of its first
        // press.
        if (keycode != SDLK_RETURN && keycode != SDLK_ESCAPE) EditKey(keycode);
        return;
    }
    if (ui && !arrowsSteer && MenuDirection(keycode) != Vec2(0.0f))
        ui->Navigate(MenuDirection(keycode));
}

void AppInput::KeyUp(int32_t keycode) {
    // Erasing a key that was never inserted, such as one typed into a field, does nothing.
    keys_.erase(keycode);
    if (auto* input = InputSystem::Current()) input->FeedKeyUp(ToKey(keycode));
}

// Keeps the position for steering and also turns a push into a single focus step. The latch is
// released before the early return, so it resets even while the stick is steering.
void AppInput::Stick(float x, float y) {
    stick_ = {x, y};
    const float push = std::max(std::abs(x), std::abs(y));
    if (stickPushed_ && push < kStickRelease) stickPushed_ = false;
    if (stickPushed_ || push < kStickPush || !ui || arrowsSteer) return;
    stickPushed_ = true;
    // The larger axis wins and a tie goes to the vertical: (-0.7, 0.2) moves left, (0.6, 0.6)
    // moves up.
    ui->Navigate(std::abs(x) > std::abs(y) ? Vec2(x > 0 ? 1 : -1, 0) : Vec2(0, y > 0 ? 1 : -1));
}

void AppInput::Wheel(float x, float y, float notchesX, float notchesY) {
    if (ui) ui->Scroll({x, y}, {notchesX, notchesY});
}

void AppInput::TextTyped(const char* utf8) {
    if (ui && utf8) ui->TypeText(utf8);
}

// Acts on the press and ignores the release. The d-pad does not look at arrowsSteer, so it moves
// the focus during a run too.
void AppInput::ControllerButton(int32_t button, bool down) {
    if (!down || !ui) return;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            ui->Submit();
            break;
        case SDL_CONTROLLER_BUTTON_B:
            ui->Back();  // never quits: B is too easy to press by mistake
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            ui->Navigate({-1, 0});
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            ui->Navigate({1, 0});
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            ui->Navigate({0, 1});
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            ui->Navigate({0, -1});
            break;
        default:
            break;
    }
}

}  // namespace vm
