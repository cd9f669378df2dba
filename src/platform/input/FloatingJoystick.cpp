/*
 * Turns pointer samples into a stick vector: a press sets the base, Track follows the drag, and
 * Release ends it.
 */
#include "platform/input/FloatingJoystick.h"

#include "platform/input/InputSystem.h"

#include <algorithm>

namespace vm {

void FloatingJoystick::OnEnable() {
    Follow();
}

void FloatingJoystick::Update() {
    if (!sampled_.IsConnected()) Follow();  // the input system came after the stick
}

void FloatingJoystick::Follow() {
    if (InputSystem* in = InputSystem::Current())
        sampled_ = in->onSampled.Subscribe([this, in] { Process(*in); });
}

void FloatingJoystick::OnDisable() {
    // The subscribed callback captures this, so it must not outlive the enabled state.
    sampled_.Unsubscribe();
    Release();
}

void FloatingJoystick::Reset() {
    input_ = Vec2(0.0f);
    handle_ = base_;
}

void FloatingJoystick::Release() {
    held_ = false;
    Reset();
}

void FloatingJoystick::Track(Vec2 pointer) {
    lastPointer_ = pointer;
    const float range = std::max(handleRange, 1e-3f);
    // Screen y grows downwards; the stick's vertical axis grows upwards.
    Vec2 v = Vec2(pointer.x - base_.x, base_.y - pointer.y) / range;
    // With base (200, 500), range 100 and pointer (500, 100), v is (3, 4) and its length 5, so it
    // becomes (0.6, 0.8) and the handle sits at (260, 420).
    const float length = glm::length(v);
    if (length > 1.0f) v /= length;
    input_ = length < deadZone ? Vec2(0.0f) : v;
    handle_ = base_ + Vec2(input_.x, -input_.y) * range;
}

void FloatingJoystick::Process(const InputSystem& in) {
    const Vec2 pointer = in.pointerPosition();
    const Vec2 press = in.pointerPressPosition();
    if (!held_ && in.pointerPressed() && area.Contains(press) &&
        !(pointerTaken && pointerTaken(press))) {
        held_ = true;
        base_ = press;
        Track(pointer);
    }
    if (!held_) return;
    // Tracking only on movement is what lets Reset hold while the finger rests.
    if (!in.pointerHeld())
        Release();
    else if (pointer != lastPointer_)
        Track(pointer);
}

}  // namespace vm
