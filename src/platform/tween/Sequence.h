#pragma once
// Sequence: tweens and callbacks laid out on one timeline and played once, as a single tween.
//
//   Sequence pulse = Tween::NewSequence();
//   pulse.Append(Tween::Scale(icon, 1.1f, 0.2f)).Append(Tween::Scale(icon, 1.0f, 0.1f))
//        .Append(Tween::Scale(icon, 1.2f, 0.2f)).Append(Tween::Scale(icon, 1.0f, 0.1f));
//
// Build it in the statement that creates it: members must be fresh tweens (created this frame,
// configured, with finite loops), and nothing can be added once the sequence has begun. A
// member begins (reads its start value) when the timeline reaches it. The sequence's handle
// controls the whole: pausing it pauses every member, killing it kills them (completing it
// completes them in order). A member whose target dies is dropped; the rest play on.
// Members run on the sequence's clock (its SetTimeBase), whatever their own says.

#include "platform/tween/TweenHandle.h"

#include <functional>

namespace vm {

class Sequence {
  public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the item appended last.
    Sequence& Join(const TweenHandle& tween);
    // At `seconds` from the sequence's start.
    Sequence& Insert(float seconds, const TweenHandle& tween);
    // A pause of `seconds` after everything added so far.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

    Sequence& SetDelay(float seconds) {
        handle_.SetDelay(seconds);
        return *this;
    }
    Sequence& SetTimeBase(TimeBase base) {
        handle_.SetTimeBase(base);
        return *this;
    }
    Sequence& SetOwner(TweenTarget owner) {
        handle_.SetOwner(owner);
        return *this;
    }
    Sequence& OnComplete(std::function<void()> callback) {
        handle_.OnComplete(std::move(callback));
        return *this;
    }

    const TweenHandle& handle() const { return handle_; }
    operator TweenHandle() const { return handle_; }  // NOLINT: a sequence is a tween

  private:
    friend class Tween;
    explicit Sequence(TweenHandle handle) : handle_(handle) {}
    TweenHandle handle_;
};

}  // namespace vm
