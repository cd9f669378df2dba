#pragma once
// TweenHandle: a small copyable reference to a tween (or delayed call, or sequence) of the
// current TweenSystem. Store it in a field; a default-constructed handle is empty.
//
// A handle is generation-checked: once its tween has completed or been killed, the handle
// answers IsActive() == false for ever, even after the slot is reused by a newer tween.
// Every operation on an empty, finished or killed handle is a harmless no-op, so Kill and
// Pause may be called any number of times.
//
// The setters configure the tween and return the handle, for chaining in the statement that
// creates it:  `move = Tween::Move(obj, p, 0.5f).SetEase(Ease::OutBack).OnComplete(f);`
// Configure before the tween's first update (the tween pass of the frame it was created in);
// SetRelative and SetDelay have no effect once the tween has begun.

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace vm {

class TweenHandle {
  public:
    TweenHandle() = default;

    // True from creation until the tween completes or is killed (paused tweens are active).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;

    // Stops the tween. With complete = false (the usual case) nothing more is written and
    // OnComplete does not fire. With complete = true the tween jumps to its final value (a
    // yoyo with an even count: its start value; endless loops: the end of a forward pass), a
    // delayed call runs its call once, a sequence completes its remaining members in order,
    // and OnComplete fires; a tween whose target is gone is only killed.
    void Kill(bool complete = false) const;
    // Freezes the tween where it stands; OnComplete does not fire while paused.
    void Pause() const;
    void Play() const;
    // Forgets the tween (the handle becomes empty; the tween goes on).
    void Reset() { *this = TweenHandle(); }

    TweenHandle SetEase(Ease ease) const;
    // A custom curve as the ease: progress t in [0, 1] maps to curve.Evaluate(t).
    TweenHandle SetEase(const AnimationCurve& curve) const;
    TweenHandle SetEase(std::shared_ptr<const AnimationCurve> curve) const;
    // count includes the first pass; kInfiniteLoops (-1) loops for ever; values < 1 other
    // than -1 mean 1.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Seconds (on the tween's clock) before it begins; the start value is read after it.
    TweenHandle SetDelay(float seconds) const;
    // The end value becomes a change added to the start value read when the tween begins.
    // For moves, axis moves, scales, jumps and values; rotations use Tween::RotateBy.
    TweenHandle SetRelative(bool relative = true) const;
    TweenHandle SetTimeBase(TimeBase base) const;
    // Ties the tween's life to `owner` as well: it is killed (without OnComplete) once the
    // owner is destroyed. Meant for delayed calls and value tweens, which have no target.
    TweenHandle SetOwner(TweenTarget owner) const;
    // Fires once, after the final value is written. Not on kill (without complete), not
    // while paused, not when the target is destroyed.
    TweenHandle OnComplete(std::function<void()> callback) const;
    // Fires after every update that wrote a value (and after each firing of a delayed call).
    TweenHandle OnStep(std::function<void()> callback) const;

    bool operator==(const TweenHandle&) const = default;

  private:
    friend class TweenSystem;
    TweenHandle(uint32_t system, uint32_t index, uint32_t generation)
        : system_(system), index_(index), generation_(generation) {}
    // Runs `change(system, slot)` on the live tween behind the handle, if any; returns *this.
    template <class F>
    TweenHandle Configure(F&& change) const;

    uint32_t system_ = 0;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0: empty
};

}  // namespace vm
