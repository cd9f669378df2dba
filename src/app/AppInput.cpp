#include "app/AppInput.h"

#include "platform/input/InputSystem.h"
#include "platform/ui/UiEventSystem.h"

#include <SDL_keycode.h>

namespace vm {
namespace {

// SDL's key codes in the input layer's terms; keys the game never reads map to Unknown.
KeyCode ToKey(int32_t code) {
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

}  // namespace

Vec2 AppInput::KeysAndStick() const {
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
        m += Vec2(d.x, -d.y);
    }
    const float len = glm::length(m);
    return len > 1.0f ? m / len : m;
}

void AppInput::PointerDown(int64_t pointerId, float x, float y) {
    if (auto* input = InputSystem::Current()) input->FeedPointerDown(pointerId, {x, y});
    if (ui) {
        ui->PointerDown(int(pointerId), {x, y});
        if (ui->IsPressOnUi(int(pointerId))) return;
    }
    if (dragging_) return;  // one pointer steers; others are ignored
    dragging_ = true;
    dragPointer_ = pointerId;
    dragStart_ = dragNow_ = {x, y};
}

void AppInput::PointerMove(int64_t pointerId, float x, float y) {
    if (auto* input = InputSystem::Current()) input->FeedPointerMove(pointerId, {x, y});
    if (ui) ui->PointerMove(int(pointerId), {x, y});
    if (dragging_ && pointerId == dragPointer_) dragNow_ = {x, y};
}

void AppInput::PointerUp(int64_t pointerId, float x, float y) {
    if (auto* input = InputSystem::Current()) input->FeedPointerUp(pointerId, {x, y});
    if (ui) ui->PointerUp(int(pointerId), {x, y});
    if (pointerId == dragPointer_) dragging_ = false;
}

void AppInput::KeyDown(int32_t keycode) {
    if (keycode == SDLK_ESCAPE) quit_ = true;
    if (keycode == SDLK_r) respawn_ = true;
    keys_.insert(keycode);
    if (auto* input = InputSystem::Current()) input->FeedKeyDown(ToKey(keycode));
}

void AppInput::KeyUp(int32_t keycode) {
    keys_.erase(keycode);
    if (auto* input = InputSystem::Current()) input->FeedKeyUp(ToKey(keycode));
}

}  // namespace vm
