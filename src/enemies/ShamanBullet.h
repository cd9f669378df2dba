#pragma once
// ShamanBullet: a shaman's bomb. Fly detaches it from the hand, pulses the model and lobs it
// (jump height 3, 0.6 s, eased by moveCurve) to the target + (0, 0.5, 0); on landing it calls
// the caster's finish action (the warning circle off) and explodes: the hero takes the owner's
// attack if within `radius`, the blast sounds, the model hides and the bomb is destroyed 1 s
// later. A hero who moved away from the marked spot takes nothing.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <memory>

namespace vm {

class Enemy;
class ParticleEffect;

class ShamanBullet : public Component {
  public:
    static constexpr float kJumpHeight = 3.0f;
    static constexpr float kFlightTime = 0.6f;

    Ease moveCurve = Ease::InOutSine;  // ease of the flight (template)
    Ref<ParticleEffect> explode;
    Ref<GameObject> modelBullet;
    Ref<Enemy> owner;
    Vec3 posTarget{0.0f};
    float radius = 1.7f;  // blast radius (template)
    float damage = 0.0f;  // the owner's attack at launch
    TweenHandle flight;

    void Awake() override;
    void Init(Enemy* owner, const Vec3& posTarget);
    void Fly(std::function<void()> OnFinishActon);
    void Explode();
};

}  // namespace vm
