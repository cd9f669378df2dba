/*
 * Carries a thrown bomb from the hand to its blast. Init must come before Fly, because the flight
 * reads the target stored there. When the flight ends, the caller's finish action runs first, then
 * Explode measures the distance to the hero and removes the bomb.
 */
#include "enemies/ShamanBullet.h"

#include "core/ChildBinding.h"
#include "core/RunScope.h"
#include "enemies/Enemy.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"
#include "player/Player.h"
#include "services/AudioManager.h"

namespace vm {

namespace {
constexpr float kGrow = 0.55f;
constexpr float kGrowTime = 0.3f;
constexpr float kShrinkTo = 0.3f;
constexpr float kShrinkTime = 0.25f;
constexpr float kLifeAfterBlast = 1.0f;
}  // namespace

void ShamanBullet::Awake() {
    BindChild(gameObject(), explode, "explode");
    BindChild(gameObject(), modelBullet, "modelBullet");
}

void ShamanBullet::Init(Enemy* caster, const Vec3& aim) {
    owner = caster;
    posTarget = aim;
    if (caster) damage = caster->attack;
}

void ShamanBullet::Fly(std::function<void()> OnFinishActon) {
    GameObject& o = gameObject();
    o.SetParent(RunScope::Root());  // off the hand, into the run
    if (GameObject* model = modelBullet.Get()) {
        Ref<GameObject> m(model);
        // The swell adds 0.55 to the scale, then the model shrinks to 0.3: from 1 it goes to 1.55
        // and back down in 0.3 + 0.25 = 0.55 s, just inside the 0.6 s flight.
        Tween::Scale(m, Vec3(kGrow), kGrowTime).SetRelative().OnComplete([m] {
            Tween::Scale(m, kShrinkTo, kShrinkTime);
        });
    }
    flight = Tween::Jump(&o, posTarget + Vec3(0.0f, 0.5f, 0.0f), kJumpHeight, 1, kFlightTime)
                 .SetEase(moveCurve);
    flight.OnComplete([this, finish = std::move(OnFinishActon)] {
        if (finish) finish();
        Explode();
    });
}

void ShamanBullet::Explode() {
    Player* hero = Player::Instance();
    if (hero) {
        // The distance is taken in 3D from a bomb that lands 0.5 above the target, so for a hero
        // at target height radius 1.7 reaches about 1.62 along the ground.
        if (glm::length(hero->gameObject().position() - gameObject().position()) <= radius) {
            // A living caster's current attack replaces the value from Init; without a caster the
            // stored one stands.
            if (Enemy* caster = owner.Get()) damage = caster->attack;
            hero->ApplyDamage(damage, true);
        }
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::ShamanBullet);
    if (GameObject* model = modelBullet.Get()) model->SetActive(false);
    if (ParticleEffect* fx = explode.Get()) fx->Play();
    // The object outlives its hidden model by a second so that the blast effect has time to show.
    Destroy(&gameObject(), kLifeAfterBlast);
}

}  // namespace vm
