/*
 * Creates tweens by translating each call into a slot of the current TweenSystem: a kind, a
 * target, an end value packed into a Vec4, a duration and a mask of the channels it drives.
 * Transform tweens go through CreateTransform; values and properties share Generic; delayed calls
 * and sequences call Create directly. Settings that these creators take no parameter for are
 * written into the slot afterwards, found again through the new handle. Nothing is animated here,
 * and the caller gets only the handle.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Log.h"
#include "platform/tween/TweenSystem.h"

#include <algorithm>

namespace vm {
namespace {

// Logs the missing system once per call, so callers only have to return an empty result.
TweenSystem* System() {
    TweenSystem* system = TweenSystem::Current();
    if (!system) Log::Error("Tween: no TweenSystem is running (engine.AddSystem<TweenSystem>())");
    return system;
}

// The lanes are x, y, z, w, with w last; whatever reads the end value back has to use the same
// order. Normalizing lets callers pass a quaternion of other than unit length.
Vec4 PackQuat(const Quat& q) {
    const Quat n = glm::normalize(q);
    return {n.x, n.y, n.z, n.w};
}

}  // namespace

// Passes the same kPosition mask as LocalMove and Jump, so world moves, local moves and jumps all
// count as driving the whole position.
TweenHandle Tween::Move(const Ref<GameObject>& target, const Vec3& end, float duration) {
    auto* s = System();
    return s ? s->CreateTransform(TweenSystem::Kind::Move, target, Vec4(end, 0.0f), duration,
                                  TweenSystem::kPosition)
             : TweenHandle();
}

TweenHandle Tween::LocalMove(const Ref<GameObject>& target, const Vec3& end, float duration) {
    auto* s = System();
    return s ? s->CreateTransform(TweenSystem::Kind::LocalMove, target, Vec4(end, 0.0f), duration,
                                  TweenSystem::kPosition)
             : TweenHandle();
}

// The end coordinate sits in the x lane whichever axis is meant; the slot's axis field tells which
// one it is.
TweenHandle Tween::AxisMove(bool local, const Ref<GameObject>& target, Axis axis, float end,
                            float duration) {
    auto* s = System();
    if (!s) return {};
    const auto kind = local ? TweenSystem::Kind::LocalMoveAxis : TweenSystem::Kind::MoveAxis;
    // The shift selects one position bit, so the bits from kPositionX upwards have to follow the
    // order of Axis.
    TweenHandle h = s->CreateTransform(kind, target, Vec4(end, 0.0f, 0.0f, 0.0f), duration,
                                       TweenSystem::kPositionX << uint32_t(axis));
    if (auto* slot = s->Find(h)) slot->axis = uint8_t(axis);
    return h;
}

TweenHandle Tween::MoveAxis(const Ref<GameObject>& target, Axis axis, float end, float duration) {
    return AxisMove(false, target, axis, end, duration);
}

TweenHandle Tween::LocalMoveAxis(const Ref<GameObject>& target, Axis axis, float end,
                                 float duration) {
    return AxisMove(true, target, axis, end, duration);
}

TweenHandle Tween::Scale(const Ref<GameObject>& target, float end, float duration) {
    return Scale(target, Vec3(end), duration);
}

TweenHandle Tween::Scale(const Ref<GameObject>& target, const Vec3& end, float duration) {
    auto* s = System();
    return s ? s->CreateTransform(TweenSystem::Kind::Scale, target, Vec4(end, 0.0f), duration,
                                  TweenSystem::kScale)
             : TweenHandle();
}

TweenHandle Tween::Rotate(const Ref<GameObject>& target, const Vec3& eulerDegrees, float duration) {
    return Rotate(target, QuatFromEuler(eulerDegrees), duration);
}

TweenHandle Tween::Rotate(const Ref<GameObject>& target, const Quat& end, float duration) {
    auto* s = System();
    return s ? s->CreateTransform(TweenSystem::Kind::Rotate, target, PackQuat(end), duration,
                                  TweenSystem::kRotation)
             : TweenHandle();
}

TweenHandle Tween::LocalRotate(const Ref<GameObject>& target, const Vec3& eulerDegrees,
                               float duration) {
    return LocalRotate(target, QuatFromEuler(eulerDegrees), duration);
}

TweenHandle Tween::LocalRotate(const Ref<GameObject>& target, const Quat& end, float duration) {
    auto* s = System();
    return s ? s->CreateTransform(TweenSystem::Kind::LocalRotate, target, PackQuat(end), duration,
                                  TweenSystem::kRotation)
             : TweenHandle();
}

// Keeps the angles in degrees instead of packing a quaternion, which could not tell a full turn
// from none: 360 degrees about one axis would end at the starting orientation with no turn left to
// play.
TweenHandle Tween::RotateBy(const Ref<GameObject>& target, const Vec3& eulerDegrees,
                            float duration) {
    auto* s = System();
    return s ? s->CreateTransform(TweenSystem::Kind::RotateBy, target, Vec4(eulerDegrees, 0.0f),
                                  duration, TweenSystem::kRotation)
             : TweenHandle();
}

TweenHandle Tween::LookAt(const Ref<GameObject>& target, const Vec3& point, float duration) {
    auto* s = System();
    return s ? s->CreateTransform(TweenSystem::Kind::LookAt, target, Vec4(point, 0.0f), duration,
                                  TweenSystem::kRotation)
             : TweenHandle();
}

TweenHandle Tween::Jump(const Ref<GameObject>& target, const Vec3& end, float height, int jumps,
                        float duration) {
    auto* s = System();
    if (!s) return {};
    TweenHandle h = s->CreateTransform(TweenSystem::Kind::Jump, target, Vec4(end, 0.0f), duration,
                                       TweenSystem::kPosition);
    if (auto* slot = s->Find(h)) {
        slot->jumpHeight = height;
        // A negative hop count is stored as 0.
        slot->jumpCount = std::max(0, jumps);
    }
    return h;
}

// The common end of every Value overload and of To. The `from` argument matters for Value; To
// passes zeros there and supplies a getter to read the start from instead. A negative duration
// becomes 0.
TweenHandle Tween::Generic(const TweenTarget& target, PropertyKey key, std::function<Vec4()> getter,
                           std::function<void(const Vec4&)> setter, const Vec4& from,
                           const Vec4& end, float duration, bool isValue) {
    auto* s = System();
    if (!s) return {};
    TweenHandle h = s->Create(isValue ? TweenSystem::Kind::Value : TweenSystem::Kind::Property,
                              target, key.value, 1);
    auto* slot = s->Find(h);
    slot->from = from;
    slot->to = end;
    slot->duration = std::max(0.0f, duration);
    auto& extras = TweenSystem::ExtrasOf(*slot);
    extras.getter = std::move(getter);
    extras.setter = std::move(setter);
    return h;
}

// Wraps the callback only if there is one: a lambda around an empty std::function would itself
// count as set, and calling it would throw std::bad_function_call. The other overloads do the
// same. The number travels in the x lane, so 5 becomes (5, 0, 0, 0) and `onValue` gets v.x back.
TweenHandle Tween::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    std::function<void(const Vec4&)> set;
    if (onValue) set = [f = std::move(onValue)](const Vec4& v) { f(v.x); };
    return Generic({}, {}, {}, std::move(set), Pack(from), Pack(to), duration, true);
}

TweenHandle Tween::Value(const Vec2& from, const Vec2& to, float duration,
                         std::function<void(Vec2)> onValue) {
    std::function<void(const Vec4&)> set;
    if (onValue) set = [f = std::move(onValue)](const Vec4& v) { f(Vec2(v)); };
    return Generic({}, {}, {}, std::move(set), Pack(from), Pack(to), duration, true);
}

TweenHandle Tween::Value(const Vec3& from, const Vec3& to, float duration,
                         std::function<void(Vec3)> onValue) {
    std::function<void(const Vec4&)> set;
    if (onValue) set = [f = std::move(onValue)](const Vec4& v) { f(Vec3(v)); };
    return Generic({}, {}, {}, std::move(set), Pack(from), Pack(to), duration, true);
}

TweenHandle Tween::Value(const Vec4& from, const Vec4& to, float duration,
                         std::function<void(Vec4)> onValue) {
    std::function<void(const Vec4&)> set;
    if (onValue) set = [f = std::move(onValue)](const Vec4& v) { f(v); };
    return Generic({}, {}, {}, std::move(set), from, to, duration, true);
}

// A repeat with a count of 1, where the single period is the delay.
TweenHandle Tween::DelayedCall(float seconds, std::function<void()> call) {
    return Repeat(seconds, 1, std::move(call));
}

TweenHandle Tween::Repeat(float period, int count, std::function<void()> call) {
    auto* s = System();
    if (!s) return {};
    TweenHandle h = s->Create(TweenSystem::Kind::Call, {}, 0, 0);
    auto* slot = s->Find(h);
    slot->duration = std::max(0.0f, period);
    // The infinite marker is tested before the clamp so that it passes through unchanged; another
    // count below 1 becomes 1, so Repeat(2, 0, f) still calls f once.
    slot->loops = count == kInfiniteLoops ? kInfiniteLoops : std::max(1, count);
    // Tests the stored values, so a negative period, already clamped to 0, is caught too.
    if (slot->loops == kInfiniteLoops && slot->duration <= 0.0f) {
        Log::Error("Tween::Repeat: a call repeated for ever needs a period above 0; it runs once");
        slot->loops = 1;
    }
    TweenSystem::ExtrasOf(*slot).call = std::move(call);
    return h;
}

// Without a system the result is a default Sequence around an empty handle, which can still be
// chained on.
Sequence Tween::NewSequence() {
    auto* s = System();
    if (!s) return Sequence();
    TweenHandle h = s->Create(TweenSystem::Kind::Sequence, {}, 0, 0);
    TweenSystem::ExtrasOf(*s->Find(h));
    return Sequence(h);
}

// Asks for the system directly instead of through System(), so killing tweens when none is running
// logs no error and returns 0.
int Tween::KillTweensOf(const TweenTarget& target, bool complete) {
    auto* s = TweenSystem::Current();
    return s ? s->KillTweensOf(target, complete) : 0;
}

}  // namespace vm
