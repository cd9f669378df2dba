/*
 * Turns contact with a trap's trigger volume into damage scaled to the victim's maximum hit
 * points, using the share held by the bound Obstacle. Contacts before Init do nothing.
 */
#include "hazards/DeathTrigger.h"

#include "enemies/Enemy.h"
#include "hazards/Obstacle.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"

namespace vm {

void DeathTrigger::Init(Obstacle* owner) {
    obstacle = owner;
    player = Player::Instance();
}

void DeathTrigger::OnTriggerEnter(Collider& other) {
    const Obstacle* trap = obstacle.Get();
    if (!trap) return;
    const int layer = other.gameObject().layer();
    if (layer == Player::kLayer) {
        // A share of 0.25 costs a hero with hpMax 200 fifty points.
        Player* hero = player ? player.Get() : Player::Instance();
        // Player::ApplyDamage itself ignores an immortal hero.
        if (hero && !hero->isDeath) hero->ApplyDamage(trap->GetDamage() * float(hero->hpMax), true);
    } else if (layer == Enemy::kLayer) {
        Enemy* enemy = other.gameObject().GetComponentInParent<Enemy>();
        if (enemy) enemy->ApplyDamage(trap->GetDamage() * enemy->hpMax, false, false);
    }
}

}  // namespace vm
