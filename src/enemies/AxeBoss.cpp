/*
 * Moves a thrown axe each frame once Init has set isFly, and leaves the hit to ProjectileContact,
 * which clears the flag.
 */
#include "enemies/AxeBoss.h"

#include "core/ChildBinding.h"
#include "enemies/Bullet.h"
#include "enemies/Enemy.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/engine/Engine.h"

namespace vm {

void AxeBoss::Awake() {
    BindChild(gameObject(), modelAxe, "modelAxe");
    BindChild(gameObject(), hitEffect, "hitEffect");
}

void AxeBoss::Init(Enemy* thrower) {
    owner = thrower;
    isFly = true;
    // Used at the hit only if the owner is gone by then.
    if (thrower) damage = thrower->attack;
}

void AxeBoss::Update() {
    if (!isFly) return;
    const float dt = Time::DeltaTime();
    GameObject& o = gameObject();
    o.SetPosition(o.position() + o.forward() * (speedM * dt));
    // Only the model turns; spinning the root would swing its forward and bend the flight.
    if (GameObject* model = modelAxe.Get()) model->Rotate({0.0f, speedR * dt, 0.0f}, Space::Self);
}

void AxeBoss::OnTriggerEnter(Collider& other) {
    ProjectileContact(gameObject(), other, hitEffect.Get(), owner.Get(), damage, isFly);
}

}  // namespace vm
