#pragma once
// AnimationPlayerController: the hero model's whole animation interface. It sets the
// parameters the other hero parts use and receives the events of the hero's animations
// (content/anim/hero.json).
//
// Parameters: bools "Move", "Attack"; floats "Speed" (run multiplier, speed x 1.5 / 7) and
// "SpeedAttack" (attack multiplier, 1.2 normally); triggers "Death", "Ult", "Earthquake",
// "Throw"; state "Idle".
// Event hooks, called by the animations at their key frames, never by code: "AttackEnemy",
// "Throw", "RotationSpear", "PlaySwordEffect_1", "PlaySwordEffect_2", "SplashSound", "Splash",
// "EarthquakeSound", "Earthquake", "KillEnemy".
//
// Lives on the hero model's object, next to its Animator; reaches the hero through
// Player::Instance().

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace vm {

class Animator;
class HeroModelManager;
class Spear;

class AnimationPlayerController : public Component {
  public:
    static constexpr float kSpeedScale = 1.5f / 7.0f;  // "Speed" = movement speed x this

    Ref<Spear> spear;        // the spear in the hero's hand, hidden unless the Spear bonus is held
    Ref<Animator> animator;  // taken from the same object at Init unless set
    Vec3 startRot{0.0f};     // the hand spear's local Euler angles at Init
    Vec3 flyRot{341.0f, 86.0f, 319.0f};
    Ref<HeroModelManager> heroModelManager;

    // Binds the animation-event hooks.
    void Awake() override;

    // Called by the hero model manager when it initialises.
    void Init();

    void Move();                          // "Move" true
    void Idle();                          // "Move" false
    void IdlePlay();                      // plays state "Idle" at once
    void OnAttack();                      // "Attack" true
    void OffAttack();                     // "Attack" false
    void Death();                         // trigger "Death"
    void ChangeSpeed(float value);        // "Speed" = value x 1.5 / 7
    void ChangeSpeedAttack(float value);  // "SpeedAttack" = value
    void ThrowSpear();                    // trigger "Throw"
    void SplashAttack();                  // trigger "Ult"
    void EarthquakeAttack();              // trigger "Earthquake"
    // Shows the hand spear (reset to startRot) and hides the sword, or the reverse.
    void OnSpear(bool isOn);

    // ---- animation-event hooks
    void AttackEnemy();
    void Throw();
    // Turns the hand spear by flyRot about its own axes over 0.1 s.
    void RotationSpear();
    void PlaySwordEffect_1();
    void PlaySwordEffect_2();
    void SplashSound();
    void Splash();
    void EarthquakeSound();
    void Earthquake();
    void KillEnemy();

  private:
    Animator* Anim();
};

}  // namespace vm
