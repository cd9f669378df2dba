#pragma once
// Bullet: an archer's arrow in flight. It flies straight along its forward at `speed`; the
// hero (layer 3) takes the owner's attack and the arrow is destroyed (its hit effect is
// detached, played and destroyed 0.5 s later); a wall or the floor (layer 0) destroys it;
// other layers are ignored. An arrow that meets neither keeps flying.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace vm {

class Enemy;
class ParticleEffect;

// A flying projectile's trigger contact, shared by arrows and axes: the hero (layer 3) takes
// the owner's attack (`damage` when the owner is gone) with the hit sound, `hitEffect` is
// detached, played and destroyed 0.5 s later and the projectile is destroyed; a wall or the
// floor (layer 0) destroys it; anything else is ignored. Clears `isFly` when it ends.
void ProjectileContact(GameObject& projectile, const Collider& other, ParticleEffect* hitEffect,
                       const Enemy* owner, float damage, bool& isFly);

class Bullet : public Component {
  public:
    Ref<ParticleEffect> hitEffect;
    float speed = 12.0f;  // units per second (template)
    Ref<Enemy> owner;
    bool isFly = false;
    Vec3 target{0.0f};
    float damage = 0.0f;  // the owner's attack, kept in case the owner is gone at the hit

    void Awake() override;
    void Init(Enemy* owner, const Vec3& target);
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vm
