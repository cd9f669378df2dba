/*
 * Each operation here first resolves the handle through the current system's Find, and does
 * nothing when that gives null. Queries and pause switches read or write the slot directly, Kill
 * passes the slot index on, and the setters go through Configure. The handle holds no pointer to
 * the tween, so the lookup is repeated on each call.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/engine/Assert.h"
#include "platform/tween/TweenSystem.h"

namespace vm {

bool TweenHandle::IsActive() const {
    const TweenSystem* system = TweenSystem::Current();
    return system && system->Find(*this);
}

bool TweenHandle::IsPlaying() const {
    const TweenSystem* system = TweenSystem::Current();
    const auto* slot = system ? system->Find(*this) : nullptr;
    return slot && !slot->paused;
}

void TweenHandle::Kill(bool complete) const {
    if (TweenSystem* system = TweenSystem::Current(); system && system->Find(*this))
        system->Kill(index_, complete);
}

void TweenHandle::Pause() const {
    if (TweenSystem* system = TweenSystem::Current())
        if (auto* slot = system->Find(*this)) slot->paused = true;
}

void TweenHandle::Play() const {
    if (TweenSystem* system = TweenSystem::Current())
        if (auto* slot = system->Find(*this)) slot->paused = false;
}

template <class F>
TweenHandle TweenHandle::Configure(F&& change) const {
    // The slot reference is good only while `change` runs. The handle is returned whether or not a
    // tween was found, so a chain started on an empty handle runs through with no effect.
    if (TweenSystem* system = TweenSystem::Current())
        if (auto* slot = system->Find(*this)) change(*system, *slot);
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    return Configure([&](TweenSystem&, auto& s) {
        s.ease = ease;
        // Eased prefers a curve over the named ease, so a curve left in place would hide the new
        // setting.
        if (s.extras) s.extras->curve.reset();
    });
}

TweenHandle TweenHandle::SetEase(const AnimationCurve& curve) const {
    // The curve is copied into shared ownership, so the caller's object may go away while the
    // tween runs.
    return SetEase(std::make_shared<const AnimationCurve>(curve));
}

TweenHandle TweenHandle::SetEase(std::shared_ptr<const AnimationCurve> curve) const {
    return Configure(
        [&](TweenSystem&, auto& s) { TweenSystem::ExtrasOf(s).curve = std::move(curve); });
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    return Configure([&](TweenSystem&, auto& s) {
        VM_CHECK_RETURN(s.kind != TweenSystem::Kind::Sequence, ,
                        "Sequence: a sequence plays once; loop its members instead");
        // For example 3 stays 3, -1 stays endless, and 0 or -5 become 1.
        s.loops = count == kInfiniteLoops ? kInfiniteLoops : std::max(1, count);
        s.loopType = type;
    });
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    return Configure([&](TweenSystem&, auto& s) {
        if (!s.begun && !s.delayDone) s.delayLeft = std::max(0.0f, seconds);
    });
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    return Configure([&](TweenSystem&, auto& s) {
        // Begin adds the start value to `to` just once, so a later change of the flag could not
        // alter the end value.
        if (!s.begun) s.relative = relative;
    });
}

TweenHandle TweenHandle::SetTimeBase(TimeBase base) const {
    return Configure([&](TweenSystem&, auto& s) { s.timeBase = base; });
}

TweenHandle TweenHandle::SetOwner(TweenTarget owner) const {
    return Configure([&](TweenSystem& system, auto& s) {
        s.owner = owner;
        system.Link(index_, owner.key());  // for KillTweensOf(owner), unless it has a target
    });
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    return Configure(
        [&](TweenSystem&, auto& s) { TweenSystem::ExtrasOf(s).onComplete = std::move(callback); });
}

TweenHandle TweenHandle::OnStep(std::function<void()> callback) const {
    return Configure(
        [&](TweenSystem&, auto& s) { TweenSystem::ExtrasOf(s).onStep = std::move(callback); });
}

}  // namespace vm
