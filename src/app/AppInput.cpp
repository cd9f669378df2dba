#include "app/AppInput.h"

#include "platform/ui/UiEventSystem.h"

#include <SDL_keycode.h>

namespace vm {

Vec2 AppInput::Move() const {
    Vec2 m = stick_;
    auto held = [&](int32_t a, int32_t b) { return keys_.count(a) || keys_.count(b); };
    if (held(SDLK_LEFT, SDLK_a)) m.x -= 1.0f;
    if (held(SDLK_RIGHT, SDLK_d)) m.x += 1.0f;
    if (held(SDLK_UP, SDLK_w)) m.y += 1.0f;
    if (held(SDLK_DOWN, SDLK_s)) m.y -= 1.0f;
    if (dragging_) {
        // A floating joystick: 80 pixels of drag is full speed; screen y grows downwards.
        const Vec2 d = (dragNow_ - dragStart_) / 80.0f;
        m += Vec2(d.x, -d.y);
    }
    const float len = glm::length(m);
    return len > 1.0f ? m / len : m;
}

void AppInput::PointerDown(int64_t pointerId, float x, float y) {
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
    if (ui) ui->PointerMove(int(pointerId), {x, y});
    if (dragging_ && pointerId == dragPointer_) dragNow_ = {x, y};
}

void AppInput::PointerUp(int64_t pointerId, float x, float y) {
    if (ui) ui->PointerUp(int(pointerId), {x, y});
    if (pointerId == dragPointer_) dragging_ = false;
}

void AppInput::KeyDown(int32_t keycode) {
    if (keycode == SDLK_ESCAPE) quit_ = true;
    keys_.insert(keycode);
}

void AppInput::KeyUp(int32_t keycode) {
    keys_.erase(keycode);
}

}  // namespace vm
