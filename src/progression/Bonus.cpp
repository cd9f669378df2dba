/*
 * Counts timed bonuses down and undoes their effects on the hero. BonusManager calls Proccess each
 * frame and erases an entry that returns true; at a timed end OffBonus runs inside that call, so
 * the ending entry is still in the manager's list.
 */
#include "progression/Bonus.h"

#include "core/GameDataCenter.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/tween/Tween.h"
#include "player/Player.h"
#include "player/PlayerMoveController.h"
#include "player/UIPanel.h"
#include "progression/BonusManager.h"

namespace vm {

bool TimedBonus::Proccess(float deltaTime) {
    durationTime -= deltaTime;
    if (durationTime > 0.0f) return false;
    if (OffOnEnd()) OffBonus();
    return true;
}

void SpeedBonus::OffBonus() {
    // Another Flash entry still running keeps the raised speed; the last one to end restores.
    BonusManager* manager = BonusManager::Instance();
    if (manager && manager->CountOthers(BonusType::Flash, this) > 0) return;
    Player* hero = Player::Instance();
    if (!hero) return;
    // The speed is rebuilt from its normal value, so the berserk addition must be put back while
    // that effect plays.
    float speed = hero->NormalSpeed();
    if (ParticleEffect* berserk = hero->fxBerserk.Get(); berserk && berserk->isPlaying())
        speed += Player::kBerserkSpeedAdd;
    if (PlayerMoveController* mover = PlayerMoveController::Instance()) mover->UpdateSpeed(speed);
    if (ParticleEffect* fx = hero->speedBonusFx.Get()) fx->Stop();
}

void PowerBonus::OffBonus() {
    Player* hero = Player::Instance();
    if (!hero) return;
    // Subtracting the stored amount lets overlapping entries end in either order: 10 + 20 + 60 =
    // 90, then minus 20 and minus 60 gives 10 again.
    hero->attack -= value;
    if (UIPanel* panel = hero->uiPanel.Get()) {
        panel->UpdateHpBar(hero->hp);
        panel->ScaleUI();
    }
    BonusManager* manager = BonusManager::Instance();
    if (manager) manager->ScaleHeroModel(1.0f);
}

}  // namespace vm
