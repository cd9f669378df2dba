#include "enemies/MeleeEnemy.h"

#include "platform/effects/ParticleEffect.h"
#include "player/Player.h"
#include "services/AudioManager.h"

namespace vm {

void MeleeEnemy::OnAgro() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::EnemyAgr);
    CommonAgro();
}

void MeleeEnemy::LifeCycle() {
    RunPatrolMachine(kArrivalRadius, kLeaveFactor);
}

void MeleeEnemy::FaceHeroInAttack() {
    Vec3 target = PlayerPosition();
    target.y = gameObject().position().y;
    gameObject().LookAt(target);
}

void MeleeEnemy::GiveUp() {
    currentState = EnemyState::MoveToSpawn;
    SetBool("Patrol", true);
    SetBool("Attack", false);
    SetBool("Move", false);
    Enemy::GiveUp();
}

// The swing lands whatever the distance: a started blow is not dodged by stepping away late.
void MeleeEnemy::Attack() {
    Player* hero = player.Get();
    if (!hero) return;
    hero->ApplyDamage(attack, true);
    if (ParticleEffect* fx = hero->hitEffect.Get()) fx->Play();
}

}  // namespace vm
