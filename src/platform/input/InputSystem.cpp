/*
 * Turns raw pointer and key events into one stable snapshot per frame. The feed calls and due
 * scripts only append to a queue; OnInput drains it through Apply, which updates the primary
 * finger, the touch list and the key bits that the queries read. The one-frame flags are reset at
 * the start of a sample, so they stay readable until the next one. The static Input calls go
 * through gCurrent, which the constructor sets and the destructor clears.
 */
#include "platform/input/InputSystem.h"

#include "platform/engine/Log.h"

#include <algorithm>

namespace vm {
namespace {
InputSystem* gCurrent = nullptr;
}

InputSystem::InputSystem() {
    gCurrent = this;
}

InputSystem::~InputSystem() {
    // A newer system may have taken over already, and destroying the older one must not unset it.
    if (gCurrent == this) gCurrent = nullptr;
}

InputSystem* InputSystem::Current() {
    return gCurrent;
}

void InputSystem::FeedPointerDown(int64_t fingerId, Vec2 position) {
    queue_.push_back({Kind::Down, fingerId, position, KeyCode::Unknown});
}
void InputSystem::FeedPointerMove(int64_t fingerId, Vec2 position) {
    queue_.push_back({Kind::Move, fingerId, position, KeyCode::Unknown});
}
void InputSystem::FeedPointerUp(int64_t fingerId, Vec2 position) {
    queue_.push_back({Kind::Up, fingerId, position, KeyCode::Unknown});
}
void InputSystem::FeedKeyDown(KeyCode key) {
    queue_.push_back({Kind::KeyDown, 0, {}, key});
}
void InputSystem::FeedKeyUp(KeyCode key) {
    queue_.push_back({Kind::KeyUp, 0, {}, key});
}

void InputSystem::Script(int framesFromNow, std::function<void(InputSystem&)> feed) {
    scripts_.push_back({std::max(0, framesFromNow), std::move(feed)});
}

void InputSystem::ScriptTap(Vec2 position, int holdFrames, int64_t fingerId) {
    Script(0, [=](InputSystem& in) { in.FeedPointerDown(fingerId, position); });
    // With holdFrames 0 both scripts fall in the same sample. The down was added first and so runs
    // first, and the sample reports pressed and released together.
    Script(std::max(0, holdFrames), [=](InputSystem& in) { in.FeedPointerUp(fingerId, position); });
}

void InputSystem::RunScripts() {
    // A script may add scripts; those count from the next sample.
    auto due = std::move(scripts_);
    scripts_.clear();
    // A script added with 2 is put back with 1, then with 0, and runs at the third sample. Feeds
    // that add scripts append to scripts_, not to the list being walked here.
    for (auto& s : due) {
        if (s.framesLeft == 0)
            s.feed(*this);
        else
            scripts_.push_back({s.framesLeft - 1, std::move(s.feed)});
    }
}

Touch* InputSystem::FindTouch(int64_t finger) {
    // The pointer goes into touches_, so it must not be kept past the next insertion or removal.
    for (auto& t : touches_)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

void InputSystem::Apply(const Raw& e) {
    const bool isPrimary = hasPrimary_ && e.finger == primary_;
    switch (e.kind) {
        case Kind::Down:
            if (!hasPrimary_) {
                hasPrimary_ = true;
                primary_ = e.finger;
                pointerPressed_ = true;
                pointerHeld_ = true;
                pointerPosition_ = e.position;
                pointerPressPosition_ = e.position;
            } else if (!isPrimary && !multiTouch_) {
                // The refused finger never enters touches_, so its later Up finds no touch to
                // change.
                return;  // only the first finger counts
            }
            if (Touch* t = FindTouch(e.finger))
                t->position = e.position;
            else
                touches_.push_back({e.finger, e.position, TouchPhase::Began});
            break;
        case Kind::Move:
            if (isPrimary || !hasPrimary_) pointerPosition_ = e.position;  // also hover
            if (Touch* t = FindTouch(e.finger)) {
                t->position = e.position;
                // A finger that lands and moves within one sample still reports Began.
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            }
            break;
        case Kind::Up:
            if (isPrimary) {
                hasPrimary_ = false;
                pointerReleased_ = true;
                pointerHeld_ = false;
                pointerPosition_ = e.position;
            }
            if (Touch* t = FindTouch(e.finger)) {
                t->position = e.position;
                t->phase = TouchPhase::Ended;
            }
            break;
        case Kind::KeyDown: {
            uint8_t& k = keys_[Index(e.key)];
            // Repeated downs of a held key are ignored, so pressed reports once per hold. Down
            // then up in one sample goes 0, 3, 5: pressed and released, not held.
            if (!(k & kHeld)) k |= kPressed | kHeld;
            break;
        }
        case Kind::KeyUp: {
            uint8_t& k = keys_[Index(e.key)];
            if (k & kHeld) k = uint8_t((k & ~kHeld) | kReleased);
            break;
        }
    }
}

void InputSystem::OnInput() {
    // Scripts run before the queue is taken, so what they feed counts in this same sample.
    RunScripts();
    pointerPressed_ = false;
    pointerReleased_ = false;
    for (auto& k : keys_) k &= kHeld;
    // Ended touches go before the phases are reset; otherwise they would turn Stationary and stay
    // listed.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : touches_) t.phase = TouchPhase::Stationary;
    applying_.swap(queue_);
    queue_.clear();
    for (const auto& e : applying_) Apply(e);
    applying_.clear();
    keys_[0] = 0;  // KeyCode::Unknown never reads as pressed
    // Events fed by a handler wait in queue_ for the next sample.
    onSampled.Raise();
}

bool Input::GetPointerDown() {
    return gCurrent && gCurrent->pointerPressed();
}
bool Input::GetPointer() {
    return gCurrent && gCurrent->pointerHeld();
}
bool Input::GetPointerUp() {
    return gCurrent && gCurrent->pointerReleased();
}
Vec2 Input::PointerPosition() {
    return gCurrent ? gCurrent->pointerPosition() : Vec2(0.0f);
}
bool Input::GetKeyDown(KeyCode key) {
    return gCurrent && gCurrent->KeyPressed(key);
}
bool Input::GetKey(KeyCode key) {
    return gCurrent && gCurrent->KeyHeld(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return gCurrent && gCurrent->KeyReleased(key);
}
int Input::TouchCount() {
    // Fingers lifted in this sample are still counted, as their Ended entries stay until the next
    // one.
    return gCurrent ? int(gCurrent->touches().size()) : 0;
}
bool Input::MultiTouchEnabled() {
    return gCurrent ? gCurrent->multiTouchEnabled() : true;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    if (!gCurrent) {
        Log::Warning("Input::SetMultiTouchEnabled: no input system is running");
        return;
    }
    gCurrent->SetMultiTouchEnabled(enabled);
}

}  // namespace vm
