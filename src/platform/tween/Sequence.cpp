/*
 * Forwards each building step to the current TweenSystem, which is told by handle which sequence
 * to extend. Every call returns the same Sequence for chaining, and without a running system it
 * silently adds nothing.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenSystem.h"

namespace vm {

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (TweenSystem* system = TweenSystem::Current())
        system->AppendToSequence(handle_, tween, false, 0.0, false);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (TweenSystem* system = TweenSystem::Current())
        system->AppendToSequence(handle_, tween, true, 0.0, false);
    return *this;
}

// The last argument, true, marks `seconds` as an explicit position; Append and Join pass false
// with 0.0.
Sequence& Sequence::Insert(float seconds, const TweenHandle& tween) {
    if (TweenSystem* system = TweenSystem::Current())
        system->AppendToSequence(handle_, tween, false, seconds, true);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenSystem* system = TweenSystem::Current()) system->ExtendSequence(handle_, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenSystem* system = TweenSystem::Current())
        system->AppendCallbackToSequence(handle_, std::move(callback), -1.0);
    return *this;
}

}  // namespace vm
