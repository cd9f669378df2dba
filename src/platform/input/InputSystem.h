#pragma once
// InputSystem: pointer (mouse and touch) and key input, sampled once per frame.
//
// Feeding: the desktop front end (and tests) call the Feed* functions as events arrive,
// between frames; they are queued and applied, in order, when the next frame samples input
// (the engine's input phase, before any physics step). Every query then answers for that
// frame's sample, so the physics steps of one frame all see the same input.
//
// Pointer: positions are screen pixels, origin top-left, y down. The pointer is the primary
// finger: the first one down while none is; it stays primary until lifted. The mouse is the
// finger kMousePointer. With multi-touch off only the primary finger counts (others are not
// even listed in touches()); with it on, touches() lists every finger.
// Within one frame a press and a release of the same finger both report (pressed and
// released true, held false).

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/input/Key.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace vm {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int64_t fingerId = 0;
    Vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

inline constexpr int64_t kMousePointer = -1;

class InputSystem : public EngineSystem {
  public:
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The most recently created InputSystem while it lives, or null.
    static InputSystem* Current();

    // ---- feeding (applied at the next sample)
    void FeedPointerDown(int64_t fingerId, Vec2 position);
    void FeedPointerMove(int64_t fingerId, Vec2 position);
    void FeedPointerUp(int64_t fingerId, Vec2 position);
    void FeedKeyDown(KeyCode key);
    void FeedKeyUp(KeyCode key);
    // Scripted input for tests and demos: `feed` runs at the sample `framesFromNow` frames
    // ahead (0 = the next sample), before that sample's queued events are applied.
    void Script(int framesFromNow, std::function<void(InputSystem&)> feed);
    // A tap: down at the next sample, up `holdFrames` samples later.
    void ScriptTap(Vec2 position, int holdFrames = 1, int64_t fingerId = kMousePointer);

    // ---- this frame's sample
    bool pointerPressed() const { return pointerPressed_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerReleased() const { return pointerReleased_; }
    Vec2 pointerPosition() const { return pointerPosition_; }
    // Where the pointer went down, when pointerPressed() (its position may have moved since).
    Vec2 pointerPressPosition() const { return pointerPressPosition_; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool KeyPressed(KeyCode key) const { return keys_[Index(key)] & kPressed; }
    bool KeyHeld(KeyCode key) const { return keys_[Index(key)] & kHeld; }
    bool KeyReleased(KeyCode key) const { return keys_[Index(key)] & kReleased; }

    bool multiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    // Raised after every sample (on-screen widgets such as the joystick follow it).
    Event<> onSampled;

    // Takes this frame's sample now; the engine calls it once per frame.
    void OnInput() override;

  private:
    enum : uint8_t { kPressed = 1, kHeld = 2, kReleased = 4 };
    enum class Kind { Down, Move, Up, KeyDown, KeyUp };
    struct Raw {
        Kind kind;
        int64_t finger;
        Vec2 position;
        KeyCode key;
    };
    struct Scripted {
        int framesLeft;
        std::function<void(InputSystem&)> feed;
    };

    static std::size_t Index(KeyCode key) {
        const auto i = std::size_t(key);
        return i < std::size_t(KeyCode::Count) ? i : 0;
    }
    void RunScripts();
    void Apply(const Raw& e);
    Touch* FindTouch(int64_t finger);

    std::vector<Raw> queue_;
    std::vector<Raw> applying_;
    std::vector<Scripted> scripts_;
    std::vector<Touch> touches_;
    std::array<uint8_t, std::size_t(KeyCode::Count)> keys_{};
    bool pointerPressed_ = false;
    bool pointerHeld_ = false;
    bool pointerReleased_ = false;
    Vec2 pointerPosition_{0.0f};
    Vec2 pointerPressPosition_{0.0f};
    int64_t primary_ = 0;
    bool hasPrimary_ = false;
    bool multiTouch_ = true;
};

// Shorthands on the current InputSystem; without one, nothing is pressed.
class Input {
  public:
    static bool GetPointerDown();  // pressed this frame
    static bool GetPointer();      // held
    static bool GetPointerUp();    // released this frame
    static Vec2 PointerPosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static int TouchCount();
    static void SetMultiTouchEnabled(bool enabled);
    static bool MultiTouchEnabled();
};

}  // namespace vm
