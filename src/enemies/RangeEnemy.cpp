/*
 * Runs the archer's shot in two halves driven by the attack clip. Cast stores the hero's position
 * as the target, shows the arrow on the bow and turns the body; when the turn ends, OnRay draws
 * the aiming line. Attack then hides both and launches a real arrow at the stored target. The line
 * is also switched off on death, on losing the hero and on leaving the attack state.
 */
#include "enemies/RangeEnemy.h"

#include "core/ChildBinding.h"
#include "core/PhysicsLayers.h"
#include "core/RunScope.h"
#include "enemies/Bullet.h"
#include "platform/effects/LineRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

namespace vm {

void RangeEnemy::Awake() {
    Enemy::Awake();
    BindAnimationEvent("Cast", [this] { Cast(); });
    const GameObject& self = gameObject();
    BindChild(self, rayLine, "rayLine");
    BindChild(self, posStartRay, "posStartRay");
    BindChild(self, posSpawnBullet, "posSpawnBullet");
    BindChild(self, fakeArrow, "fakeArrow");
    // This must follow the bindings above, since the line and the arrow are reached through those
    // references.
    OffRay();
    if (GameObject* arrow = fakeArrow.Get()) arrow->SetActive(false);
}

void RangeEnemy::OnAgro() {
    CommonAgro();
}

void RangeEnemy::LifeCycle() {
    RunPatrolMachine(kArrivalRadius, kLeaveFactor);
}

void RangeEnemy::GiveUp() {
    currentState = EnemyState::Patrol;
    SetBool("Patrol", true);
    SetBool("Attack", false);
    SetBool("Move", false);
    Enemy::GiveUp();
}

void RangeEnemy::OffAgro() {
    Enemy::OffAgro();
    OffRay();
}

void RangeEnemy::Death() {
    Enemy::Death();
    OffRay();
}

void RangeEnemy::Cast() {
    if (isDeath) return;
    if (GameObject* arrow = fakeArrow.Get()) arrow->SetActive(true);
    const Vec3 heroAt = PlayerPosition();
    // Fixed here and not refreshed at the release, so a hero who keeps moving can leave the line
    // of fire.
    posTarget = heroAt + Vec3(0.0f, 0.5f, 0.0f);
    Vec3 look = heroAt;
    // Aiming at its own height keeps the turn level when the hero stands higher or lower.
    look.y = gameObject().position().y;
    Tween::LookAt(&gameObject(), look, kTurnTime).OnComplete([this] { OnRay(); });
}

void RangeEnemy::OnRay() {
    if (isDeath) return;
    GameObject* start = posStartRay.Get();
    if (!start) return;
    RaycastHit hit;
    // Only walls are tested, so the hero does not cut the line short.
    if (Physics::Raycast(start->position(), start->forward(), kRayLength, LayerBit(kWallLayer),
                         hit))
        posFinishRay = hit.point;
    if (LineRenderer* line = rayLine.Get()) {
        line->SetPosition(0, start->position());
        line->SetPosition(1, posFinishRay);
        line->SetEnabled(true);
    }
}

void RangeEnemy::OffRay() {
    if (LineRenderer* line = rayLine.Get()) line->SetEnabled(false);
}

void RangeEnemy::Attack() {
    // The aiming props go first, so they disappear even when the checks below stop the shot.
    OffRay();
    if (GameObject* arrow = fakeArrow.Get()) arrow->SetActive(false);
    GameObject* spawnAt = posSpawnBullet.Get();
    if (!bullet || !spawnAt) return;
    GameObject* made = CurrentScene().Instantiate(bullet, spawnAt->position(), spawnAt->rotation(),
                                                  RunScope::Root());
    if (!made) return;
    if (Bullet* arrow = made->GetComponent<Bullet>()) arrow->Init(this, posTarget);
}

}  // namespace vm
