/*
 * Links the hero's game code and its Animator in both directions. A call such as ThrowSpear only
 * sets an Animator parameter; the deed itself waits until the animation fires the event bound in
 * Awake, here "Throw", which calls into Player. Init has to run before OnSpear(true), since it
 * records the pose that OnSpear restores. The hero, audio, animator and spear are looked up at
 * each use, and a missing one just skips its step.
 */
#include "player/AnimationPlayerController.h"

#include "platform/anim/Animator.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "player/HeroModelManager.h"
#include "player/Player.h"
#include "player/Spear.h"
#include "services/AudioManager.h"

namespace vm {

namespace {
// The member pointer names which of the hero's effects to play; it is read from the current Player
// at each call, so replacing an effect there needs no change here.
void PlayEffect(Ref<ParticleEffect> Player::*effect) {
    if (Player* hero = Player::Instance())
        if (ParticleEffect* fx = (hero->*effect).Get()) fx->Play();
}
void Sound(AudioType type) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(type);
}
}  // namespace

void AnimationPlayerController::Awake() {
    // Hooks are bound by string, so a name changed here must change in the animation data too.
    BindAnimationEvent("AttackEnemy", [this] { AttackEnemy(); });
    BindAnimationEvent("Throw", [this] { Throw(); });
    BindAnimationEvent("RotationSpear", [this] { RotationSpear(); });
    BindAnimationEvent("PlaySwordEffect_1", [this] { PlaySwordEffect_1(); });
    BindAnimationEvent("PlaySwordEffect_2", [this] { PlaySwordEffect_2(); });
    BindAnimationEvent("SplashSound", [this] { SplashSound(); });
    BindAnimationEvent("Splash", [this] { Splash(); });
    BindAnimationEvent("EarthquakeSound", [this] { EarthquakeSound(); });
    BindAnimationEvent("Earthquake", [this] { Earthquake(); });
    BindAnimationEvent("KillEnemy", [this] { KillEnemy(); });
}

void AnimationPlayerController::Init() {
    heroModelManager = HeroModelManager::Instance();
    // Has to be read before RotationSpear first turns the spear, or the turned pose would become
    // the rest pose.
    if (Spear* hand = spear.Get()) startRot = hand->gameObject().localEulerAngles();
    if (!animator) animator = GetComponent<Animator>();
}

Animator* AnimationPlayerController::Anim() {
    // Looking it up here as well lets the parameter calls work before Init; once found it stays in
    // animator.
    if (!animator) animator = GetComponent<Animator>();
    return animator.Get();
}

void AnimationPlayerController::Move() {
    if (Animator* a = Anim()) a->SetBool("Move", true);
}
void AnimationPlayerController::Idle() {
    if (Animator* a = Anim()) a->SetBool("Move", false);
}
void AnimationPlayerController::IdlePlay() {
    // Goes to the state directly and leaves "Move" and "Attack" at their values.
    if (Animator* a = Anim()) a->Play("Idle");
}
void AnimationPlayerController::OnAttack() {
    if (Animator* a = Anim()) a->SetBool("Attack", true);
}
void AnimationPlayerController::OffAttack() {
    if (Animator* a = Anim()) a->SetBool("Attack", false);
}
void AnimationPlayerController::Death() {
    if (Animator* a = Anim()) a->SetTrigger("Death");
}
void AnimationPlayerController::ChangeSpeed(float value) {
    // A movement speed of 7 gives 1.5, and 14 gives 3.
    if (Animator* a = Anim()) a->SetFloat("Speed", value * kSpeedScale);
}
void AnimationPlayerController::ChangeSpeedAttack(float value) {
    if (Animator* a = Anim()) a->SetFloat("SpeedAttack", value);
}
void AnimationPlayerController::ThrowSpear() {
    if (Animator* a = Anim()) a->SetTrigger("Throw");
}
void AnimationPlayerController::SplashAttack() {
    if (Animator* a = Anim()) a->SetTrigger("Ult");
}
void AnimationPlayerController::EarthquakeAttack() {
    if (Animator* a = Anim()) a->SetTrigger("Earthquake");
}

void AnimationPlayerController::OnSpear(bool isOn) {
    Spear* hand = spear.Get();
    // Undoes the turns RotationSpear has made, before SetActive below shows the spear.
    if (isOn && hand) hand->gameObject().SetLocalEulerAngles(startRot);
    // Switched even when there is no hand spear, so the sword still follows isOn.
    if (HeroModelManager* models = heroModelManager.Get()) models->EnableSword(!isOn);
    if (hand) hand->gameObject().SetActive(isOn);
}

void AnimationPlayerController::AttackEnemy() {
    if (Player* hero = Player::Instance()) hero->Attack();
}
void AnimationPlayerController::Throw() {
    if (Player* hero = Player::Instance()) hero->Trow();
}
void AnimationPlayerController::RotationSpear() {
    // Each call turns the spear on from its current pose, so turns add up until OnSpear(true)
    // resets them.
    if (Spear* hand = spear.Get()) Tween::RotateBy(&hand->gameObject(), flyRot, 0.1f);
}
void AnimationPlayerController::PlaySwordEffect_1() {
    PlayEffect(&Player::swordEffect_1);
}
void AnimationPlayerController::PlaySwordEffect_2() {
    PlayEffect(&Player::splashEffect);
}
void AnimationPlayerController::SplashSound() {
    Sound(AudioType::Splash);
}
void AnimationPlayerController::Splash() {
    if (Player* hero = Player::Instance()) hero->Splash();
}
void AnimationPlayerController::EarthquakeSound() {
    Sound(AudioType::Earthquake);
}
void AnimationPlayerController::Earthquake() {
    if (Player* hero = Player::Instance()) hero->Earthquake();
}
void AnimationPlayerController::KillEnemy() {
    if (Player* hero = Player::Instance()) hero->KillEnemy();
}

}  // namespace vm
