/*
 * Moves an arrow in a straight line and settles contacts for arrows and axes alike. Init aims
 * once, so a hero who moves afterwards is not followed.
 */
#include "enemies/Bullet.h"

#include "core/ChildBinding.h"
#include "core/PhysicsLayers.h"
#include "enemies/Enemy.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"

namespace vm {

namespace {
constexpr float kHitEffectLife = 0.5f;
}  // namespace

void ProjectileContact(GameObject& projectile, const Collider& other, ParticleEffect* hitEffect,
                       const Enemy* owner, float damage, bool& isFly) {
    if (!isFly) return;
    const int layer = other.gameObject().layer();
    if (layer == Player::kLayer) {
        // Cleared before the damage, so a second contact returns at the top and the hero is hit
        // once.
        isFly = false;
        if (hitEffect) {
            GameObject& fx = hitEffect->gameObject();
            // The effect moves up to the projectile's parent, or it would be destroyed together
            // with the projectile below.
            fx.SetParent(projectile.parent());
            hitEffect->Play();
            Destroy(&fx, kHitEffectLife);
        }
        if (Player* hero = Player::Instance())
            hero->ApplyDamage(owner ? owner->attack : damage, true);
        Destroy(&projectile);
    } else if (layer == kWallLayer) {
        isFly = false;
        Destroy(&projectile);
    }
}

void Bullet::Awake() {
    BindChild(gameObject(), hitEffect, "hitEffect");
}

void Bullet::Init(Enemy* shooter, const Vec3& aim) {
    isFly = true;
    owner = shooter;
    target = aim;
    if (shooter) damage = shooter->attack;
    // Aims half a unit above the given point. The arrow must already stand at its start, because
    // the direction is taken from there.
    gameObject().LookAt(target + Vec3(0.0f, 0.5f, 0.0f));
}

void Bullet::Update() {
    if (!isFly) return;
    GameObject& o = gameObject();
    o.SetPosition(o.position() + o.forward() * (speed * Time::DeltaTime()));
}

void Bullet::OnTriggerEnter(Collider& other) {
    ProjectileContact(gameObject(), other, hitEffect.Get(), owner.Get(), damage, isFly);
}

}  // namespace vm
