#pragma once
// Tween: the functions game code starts tweens and delayed calls with. Each returns a
// TweenHandle for chaining settings and for keeping in a field:
//
//   Tween::Move(obj, target, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   handle = Tween::Scale(btn, 0.85f, 0.1f).SetLoops(2, LoopType::Yoyo);
//   Tween::MoveAxis(wall, Axis::Y, 2.0f, 0.2f).SetRelative().SetEase(Ease::OutBack);
//   Tween::DelayedCall(1.0f, [] { ... }).SetTimeBase(TimeBase::Real).SetOwner(this);
//   Tween::Repeat(1.5f, 40, [] { pulse(); });            // first call after 1.5 s
//   Tween::To(image, kAlpha, getAlpha, setAlpha, 0.0f, 0.3f);  // any float/Vec2/Vec3/Vec4
//
// Durations and delays are seconds on the tween's clock (game time unless SetTimeBase says
// otherwise); angles are degrees. Everything runs on the current TweenSystem; with none,
// the call logs an error and returns an empty handle. See TweenSystem.h for timing, the
// supersede rule and lifetimes.

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenTypes.h"

#include <functional>
#include <type_traits>

namespace vm {

class Tween {
  public:
    // ---- transform tweens (target: the object moved; dies with it)
    // World position.
    static TweenHandle Move(const Ref<GameObject>& target, const Vec3& end, float duration);
    static TweenHandle LocalMove(const Ref<GameObject>& target, const Vec3& end, float duration);
    // One coordinate of the world (or local) position; the other two follow the object.
    static TweenHandle MoveAxis(const Ref<GameObject>& target, Axis axis, float end,
                                float duration);
    static TweenHandle LocalMoveAxis(const Ref<GameObject>& target, Axis axis, float end,
                                     float duration);
    // Local scale, uniform or per axis.
    static TweenHandle Scale(const Ref<GameObject>& target, float end, float duration);
    static TweenHandle Scale(const Ref<GameObject>& target, const Vec3& end, float duration);
    // World (or local) rotation to absolute Euler angles or a quaternion, the short way.
    static TweenHandle Rotate(const Ref<GameObject>& target, const Vec3& eulerDegrees,
                              float duration);
    static TweenHandle Rotate(const Ref<GameObject>& target, const Quat& end, float duration);
    static TweenHandle LocalRotate(const Ref<GameObject>& target, const Vec3& eulerDegrees,
                                   float duration);
    static TweenHandle LocalRotate(const Ref<GameObject>& target, const Quat& end, float duration);
    // Adds `eulerDegrees` about the object's own axes to the local rotation it has when the
    // tween begins (any angle, also beyond 180 degrees: a gate leaf's +90, an arrow's 180).
    static TweenHandle RotateBy(const Ref<GameObject>& target, const Vec3& eulerDegrees,
                                float duration);
    // Turns the object until its forward points at `point` (world), the direction taken
    // when the tween begins.
    static TweenHandle LookAt(const Ref<GameObject>& target, const Vec3& point, float duration);
    // Moves to `end` (world) in `jumps` hops of `height` above the straight path. The ease
    // shapes the whole flight (a custom curve for a lobbed bomb).
    static TweenHandle Jump(const Ref<GameObject>& target, const Vec3& end, float height, int jumps,
                            float duration);

    // ---- values
    // From `from` to `to`, handing each value to `onValue` (a counter, a bar).
    static TweenHandle Value(float from, float to, float duration,
                             std::function<void(float)> onValue);
    static TweenHandle Value(const Vec2& from, const Vec2& to, float duration,
                             std::function<void(Vec2)> onValue);
    static TweenHandle Value(const Vec3& from, const Vec3& to, float duration,
                             std::function<void(Vec3)> onValue);
    static TweenHandle Value(const Vec4& from, const Vec4& to, float duration,
                             std::function<void(Vec4)> onValue);

    // Any property of `target` through a getter (read when the tween begins) and a setter.
    // T is float, Vec2, Vec3 or Vec4 (alpha, anchored position, colour). With a key the
    // supersede rule applies to (target, key); without one it does not.
    template <class T>
    static TweenHandle To(const TweenTarget& target, PropertyKey key,
                          std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, const T& end,
                          float duration);
    template <class T>
    static TweenHandle To(const TweenTarget& target,
                          std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, const T& end,
                          float duration) {
        return To<T>(target, PropertyKey(), std::move(getter), std::move(setter), end, duration);
    }

    // ---- delayed calls
    // Runs `call` once after `seconds`. Without an owner it runs even when the object that
    // asked for it is gone; give it one with SetOwner to tie it to that object.
    static TweenHandle DelayedCall(float seconds, std::function<void()> call);
    // Runs `call` every `period` seconds, `count` times (kInfiniteLoops: for ever); the
    // first call comes one period after the start.
    static TweenHandle Repeat(float period, int count, std::function<void()> call);

    // ---- sequences and bulk control
    static Sequence NewSequence();
    static int KillTweensOf(const TweenTarget& target, bool complete = false);

  private:
    static TweenHandle AxisMove(bool local, const Ref<GameObject>& target, Axis axis, float end,
                                float duration);
    // Every width interpolates as a Vec4; the unused lanes stay 0.
    static TweenHandle Generic(const TweenTarget& target, PropertyKey key,
                               std::function<Vec4()> getter,
                               std::function<void(const Vec4&)> setter, const Vec4& from,
                               const Vec4& end, float duration, bool isValue);

    template <class T>
    static Vec4 Pack(const T& v) {
        if constexpr (std::is_same_v<T, float>)
            return Vec4(v, 0.0f, 0.0f, 0.0f);
        else if constexpr (std::is_same_v<T, Vec2>)
            return Vec4(v, 0.0f, 0.0f);
        else if constexpr (std::is_same_v<T, Vec3>)
            return Vec4(v, 0.0f);
        else
            return v;
    }
    template <class T>
    static T Unpack(const Vec4& v) {
        if constexpr (std::is_same_v<T, float>)
            return v.x;
        else if constexpr (std::is_same_v<T, Vec2>)
            return Vec2(v);
        else if constexpr (std::is_same_v<T, Vec3>)
            return Vec3(v);
        else
            return v;
    }
    template <class T>
    static constexpr int Width() {
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> ||
                          std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>,
                      "Tween::To drives float, Vec2, Vec3 or Vec4 properties");
        if constexpr (std::is_same_v<T, float>)
            return 1;
        else if constexpr (std::is_same_v<T, Vec2>)
            return 2;
        else if constexpr (std::is_same_v<T, Vec3>)
            return 3;
        else
            return 4;
    }
};

template <class T>
TweenHandle Tween::To(const TweenTarget& target, PropertyKey key,
                      std::type_identity_t<std::function<T()>> getter,
                      std::type_identity_t<std::function<void(T)>> setter, const T& end,
                      float duration) {
    static_assert(Width<T>() > 0);
    std::function<Vec4()> get;
    if (getter) get = [g = std::move(getter)] { return Pack<T>(g()); };
    std::function<void(const Vec4&)> set;
    if (setter) set = [s = std::move(setter)](const Vec4& v) { s(Unpack<T>(v)); };
    return Generic(target, key, std::move(get), std::move(set), Vec4(0.0f), Pack<T>(end), duration,
                   false);
}

}  // namespace vm
