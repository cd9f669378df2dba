#pragma once
// FloatingJoystick: the on-screen stick the hero is steered with. Its base appears where the
// finger goes down inside `area` and disappears when the finger lifts; dragging moves the
// handle up to `handleRange` pixels from the base. Axes are in [-1, 1] (the vector's length
// at most 1): Horizontal positive to the right, Vertical positive up the screen. Below the
// dead zone (a fraction of the range) both axes read 0.
//
// It follows the primary pointer of the InputSystem, updating right after each input sample,
// so the frame's physics steps read the current stick. Drawing is the UI's job: it reads
// baseVisible(), basePosition() and handlePosition() (screen pixels, origin top-left).
// Disabling it (e.g. closing its window) lets go of the finger.
//
// A press another layer took never grabs the stick: `pointerTaken` is asked where a finger
// goes down inside `area` (the UI answers whether a button or panel is there), and a press
// it claims is left alone for as long as that finger stays down.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

#include <functional>

namespace vm {

class InputSystem;

// A screen rectangle in pixels, origin top-left.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1e9f;
    float height = 1e9f;
    bool Contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
};

class FloatingJoystick : public Component {
  public:
    ScreenRect area;             // where a finger going down grabs the stick
    float handleRange = 100.0f;  // pixels from the base centre at full deflection, > 0
    float deadZone = 0.0f;       // fraction of the range, [0, 1)
    // Whether a press at this screen point (pixels, origin top-left) belongs to someone else;
    // empty: every press inside `area` grabs the stick.
    std::function<bool(Vec2 screen)> pointerTaken;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vec2 Direction() const { return input_; }

    bool baseVisible() const { return held_; }
    bool IsHeld() const { return held_; }
    Vec2 basePosition() const { return base_; }
    Vec2 handlePosition() const { return handle_; }

    // Zeroes the axes and centres the handle at once. A finger still down keeps the stick,
    // which reads again once the finger moves.
    void Reset();

    // Follows one input sample; called after every sample while enabled.
    void Process(const InputSystem& input);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Release();
    void Follow();  // subscribes to the current input system's samples
    void Track(Vec2 pointer);

    Vec2 input_{0.0f};
    Vec2 base_{0.0f};
    Vec2 handle_{0.0f};
    Vec2 lastPointer_{0.0f};
    bool held_ = false;
    Subscription sampled_;
};

}  // namespace vm
