/*
 * Runs the shaman's two-step ranged attack on top of the shared patrol machine. The Cast hook
 * stores the hero's position and lays the warning circle there; the later Attack hook throws the
 * bomb at that stored spot, so a hero who moves in between is not followed. Leaving the attack,
 * giving up and dying each switch the circle and the charge off.
 */
#include "enemies/MagEnemy.h"

#include "core/ChildBinding.h"
#include "enemies/AlarmZone.h"
#include "enemies/ShamanBullet.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

namespace vm {

void MagEnemy::Awake() {
    Enemy::Awake();
    BindAnimationEvent("Cast", [this] { Cast(); });
    const GameObject& self = gameObject();
    BindChild(self, alarmZone, "alarmZone");
    BindChild(self, chargeEffect, "chargeEffect");
    BindChild(self, posSpawnBullet, "posSpawnBullet");
    // Remembers the circle's place under the shaman before the first Cast moves it; ResetZone puts
    // it back there.
    if (AlarmZone* zone = alarmZone.Get()) {
        zoneObject_ = &zone->gameObject();
        zoneLocalPosition_ = zone->gameObject().localPosition();
    }
}

void MagEnemy::OnAgro() {
    CommonAgro();
}

void MagEnemy::LifeCycle() {
    RunPatrolMachine(kArrivalRadius, kLeaveFactor);
}

void MagEnemy::OnLeaveAttack() {
    if (AlarmZone* zone = alarmZone.Get()) zone->OffZone();
    if (ParticleEffect* fx = chargeEffect.Get()) fx->Stop();
}

void MagEnemy::ResetZone() {
    OnLeaveAttack();
    if (GameObject* zone = zoneObject_.Get()) {
        zone->SetParent(&gameObject(), false);
        zone->SetLocalPosition(zoneLocalPosition_);
    }
}

void MagEnemy::GiveUp() {
    currentState = EnemyState::Patrol;
    SetBool("Patrol", true);
    SetBool("Move", false);
    Enemy::GiveUp();
}

void MagEnemy::OffAgro() {
    Enemy::OffAgro();
    ResetZone();
}

void MagEnemy::Death() {
    Enemy::Death();
    ResetZone();
}

void MagEnemy::Cast() {
    // A clip event arriving after death would otherwise detach the circle that Death has just
    // brought back.
    if (isDeath) return;
    posPlayer = PlayerPosition();
    Vec3 look = posPlayer;
    look.y = gameObject().position().y;
    Tween::LookAt(&gameObject(), look, kTurnTime);
    if (AlarmZone* zone = alarmZone.Get()) {
        GameObject& circle = zone->gameObject();
        // Hung beside the shaman rather than under it, the circle stays on the spot while the
        // shaman turns.
        circle.SetParent(gameObject().parent());
        circle.SetPosition(posPlayer + Vec3(0.0f, 0.1f, 0.0f));
        zone->OnZone(kZoneRadius);
    }
    if (ParticleEffect* fx = chargeEffect.Get()) fx->Play();
}

void MagEnemy::Attack() {
    if (ParticleEffect* fx = chargeEffect.Get()) fx->Stop();
    GameObject* hand = posSpawnBullet.Get();
    if (!bullet || !hand) return;
    GameObject* made = CurrentScene().Instantiate(bullet, hand->position(), hand->rotation(), hand);
    if (!made) return;
    ShamanBullet* bomb = made->GetComponent<ShamanBullet>();
    if (!bomb) return;
    currentBullet = bomb;
    bomb->Init(this, posPlayer);
    // The callback holds a reference to the circle, not to the shaman, and tests it because the
    // circle may be destroyed first.
    Ref<AlarmZone> zone = alarmZone;
    bomb->Fly([zone] {
        if (AlarmZone* z = zone.Get()) z->OffZone();
    });
}

void MagEnemy::OnDestroy() {
    Enemy::OnDestroy();
    // After a Cast the circle hangs under the shaman's parent and would not go with the shaman.
    if (GameObject* zone = zoneObject_.Get()) Destroy(zone);
}

}  // namespace vm
