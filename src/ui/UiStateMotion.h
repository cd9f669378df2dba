#pragma once
// UiStateMotion: turns an animator's state into motion of a UI element, for the screens whose
// animation controllers only name their states (the daily gift's "ReadyState", the boss
// banner's "Show"). Each frame it reads the animator's current state; on a change it stops the
// motion of the state it left, putting the element back where it rested, and starts the one
// bound to the new state, if any:
//
//   auto& motion = gift.AddComponent<UiStateMotion>();
//   motion.Bind("ReadyState", UiMotions::Shake());         // IdleState: no motion, at rest
//   banner.AddComponent<UiStateMotion>().Bind("Show", UiMotions::SlideInX(-1200.0f, 0.45f));
//
// A motion is a tween owned by the element: a destroyed element (or animator) is never touched
// again. Disabling the component stops the motion.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <map>
#include <string>

namespace vm {

class Animator;
class GameObject;

class UiStateMotion : public Component {
  public:
    // Starts the motion of `element` and returns its tween.
    using Motion = std::function<TweenHandle(GameObject& element)>;

    Ref<Animator> animator;   // default: the one on this object
    Ref<GameObject> element;  // default: this object

    void Bind(std::string state, Motion motion) { motions_[std::move(state)] = std::move(motion); }
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    bool IsMoving() const { return running_.IsActive(); }

  private:
    void Stop();

    struct Rest {
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vec3 scale{1.0f};
        Vec2 anchoredPosition{0.0f};
    };
    std::map<std::string, Motion> motions_;
    std::string state_;
    TweenHandle running_;
    Rest rest_;
};

// Ready-made motions.
namespace UiMotions {
// A wiggle about z: `degrees` either way, dying down over `shakeSeconds`, then still for
// `pauseSeconds`, again and again.
UiStateMotion::Motion Shake(float degrees = 12.0f, float shakeSeconds = 0.5f,
                            float pauseSeconds = 1.0f);
// Slides in along x from `offset` canvas units away to where the element rests, once.
UiStateMotion::Motion SlideInX(float offset, float seconds);
}  // namespace UiMotions

}  // namespace vm
