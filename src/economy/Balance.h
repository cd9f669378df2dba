#pragma once
// Balance: every value and price curve of the game, as pure functions of a level.
//
// All arithmetic is 32-bit float unless noted; "truncated" drops the fraction toward zero and
// integer divisions truncate toward zero. Many curves start with a short hand-set table for the
// first levels that replaces the formula outright. Every price function returns a new Cost.
// A price at level L is what raising the thing from L to L + 1 costs.
//
// Arguments: stats and items pass their own level (the next level for a preview); skills pass
// the highest opened dungeon level for their values and their own level for prices; the
// Additive* functions take the current dungeon level. Levels are >= 1.

#include "economy/Cost.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

#include <cstdint>

namespace vm {

enum class ObstacleType : int32_t;  // hazards/ObstacleType.h

class GameObject;

class Balance {
  public:
    // Seconds the Berserk skill lasts, and the length of the Earthquake (its tick count).
    static inline const float durationBerserk = 10.0f;
    static inline const float durationEarthquake = 10.0f;

    // ---- stat values
    static float GetSpeedMove(int32_t lvl);
    static float GetStartPower(int32_t lvl);
    static float GetResForKillEnemy(int32_t lvl);
    static float GetResForRoom(int32_t lvl);
    static float GetValueChest(int32_t lvl);
    static float GetValueBonusPowerForKill(int32_t lvl);
    static float GetChanceBonusPowerForKill(int32_t lvl);

    // ---- stat prices: Gold only, whole numbers
    static Cost CostSpeedMove(int32_t lvl);
    static Cost CostStartPower(int32_t lvl);
    static Cost CostResForKillEnemy(int32_t lvl);
    static Cost CostResForRoom(int32_t lvl);
    static Cost CostValueChest(int32_t lvl);
    static Cost CostValueBonusPowerForKill(int32_t lvl);
    static Cost CostChanceBonusPowerForKill(int32_t lvl);

    // ---- equipment values and prices (Gold with a fraction first, then Scroll)
    static float GetValueBoots(int32_t lvl);
    static float GetValueSword(int32_t lvl);
    static float GetValueArmor(int32_t lvl);
    static Cost CostBoots(int32_t lvl);
    static Cost CostSword(int32_t lvl);
    static Cost CostArmor(int32_t lvl);

    // ---- skills
    static float GetValueSplash(int32_t lvl);
    static float GetValueBerserk(int32_t lvl);
    static float GetValueEarthquake(int32_t lvl);
    static float GetValueSpeedAttackForBerserk(int32_t lvl);
    // lvl Gem and lvl Gold, Gem first.
    static Cost CostSplash(int32_t lvl);
    static Cost CostBerserk(int32_t lvl);
    static Cost CostEarthquake(int32_t lvl);

    // ---- enemies
    static int32_t GetEnemyHp(int32_t lvl);
    static int32_t GetEnemyAttack(int32_t lvl);

    // ---- extra gold of deeper dungeon levels (0 at level 1)
    static int32_t AdditiveChestGold(int32_t lvlDung);
    static int32_t AdditiveEnemyGold(int32_t lvlDung);
    static int32_t AdditiveRoomGold(int32_t lvlDung);

    // The share of the maximum hit points a trap takes per hit.
    static float TrapDamage(ObstacleType obstacleType);

    // The press animation nearly every button plays: the shared press tween stops where it
    // stands and its button snaps back to scale 1, then `btn` is set to scale 1 and shrinks to
    // 0.85 and back over 0.1 s each way (game time). One press animation runs at a time.
    static void ScaleClickButton(GameObject& btn);

    // The running press animation (empty when none ran yet), and the button it runs on.
    static inline TweenHandle scale;
    static inline Ref<GameObject> scaleButton;
};

}  // namespace vm
