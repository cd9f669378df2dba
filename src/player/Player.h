#pragma once
// Player: the hero. Exactly one lives in the main scene; the first one created is
// Player::Instance(). It owns the hero's vital numbers (hit points, attack) and their
// derivation from stats and equipment, damage, death and respawn, regeneration (passive and at
// a fountain), placing the hero at a level start and taking it out at the finish, the melee
// fight (target search, turn, hit, spear) and the three skills' effects.
//
// Units: distances in scene units, times in seconds of game time, hit points as floats.
// Physics layer: 3 while playing; a teleport (ResetPlayer, RespawnPlayer) first puts it on 0 and
// returns it to 3 0.3 s later so no trigger fires on the way.
// References: every scene reference is weak (Ref); the delayed calls it starts are owned by
// the hero and die with it.

#include "core/Savable.h"
#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "progression/ActiveSkill.h"

#include <functional>

namespace vm {

class Enemy;
class HeroModelManager;
class ParticleEffect;
class UIPanel;

class Player : public Component, public KeepFirstInstance<Player> {
  public:
    static constexpr int kLayer = 3;       // the hero's physics layer while playing
    static constexpr float kReach = 2.5f;  // melee reach, for picking and keeping a target
    static constexpr float kSplashRadius = 4.0f;
    static constexpr float kEarthquakeRadius = 7.0f;
    static constexpr float kBaseSpeedAttack = 1.2f;  // "SpeedAttack" outside Berserk
    static constexpr float kBerserkSpeedAdd = 2.0f;  // movement speed added by Berserk
    static constexpr float kFlashFactor = 1.3f;      // SpeedMove factor of the Flash bonus
    static constexpr float kRegenPerSecond = 0.5f;
    static constexpr float kFountainSeconds = 4.0f;
    static constexpr float kFountainShare = 0.25f;  // of hpMax per second
    static constexpr float kDangerShare = 0.3f;     // danger vignette at or below this share
    static constexpr float kDefeatDelay = 2.0f;
    static constexpr int kMaxFreeDeathCount = 3;
    // Where the hero stands while the menu shows.
    static constexpr Vec3 kMenuPosition{20.8f, 0.0f, 20.6f};

    // ---- scene references (wired by the scene; never assigned by code)
    Ref<HeroModelManager> heroModelManager;
    Ref<GameObject> model;  // the visible hero
    Ref<GameObject> glow;   // the glow under the hero
    Ref<ParticleEffect> speedBonusFx, tpEffect, swordEffect_1, hitEffect, upgradeEffect,
        luckyEffect, fxFantainRegen, splashEffect, earthquakeFx, fxBerserk;
    Ref<UIPanel> uiPanel;  // the hit-point panel over the hero

    // ---- vital numbers
    float hp = 0.0f;  // never below 0
    int attack = 0;   // damage of one normal hit
    int hpMax = 0;

    bool isDeath = false;
    bool isAttack = false;  // the attack animation is on
    Ref<Enemy> currentEnemy;
    Ref<Enemy> enemySpear;
    // Respawns used over the installation's whole life, capped at 3.
    SavableInt countFreePlayerDeath{"countFreePlayerDeath", 0};
    float maxDistance = 0.0f;  // working minimum of the target search
    bool isBoostRegen = false;
    float timerFontainRegen = 0.0f;
    TweenHandle berserk;  // the pending end of Berserk
    bool isImmortal = false;
    // The hero stepped into the finish: no damage until the next run starts.
    bool isLevelFinished = false;

    // Berserk's own additions while it runs, so cutting it short takes exactly them back.
    bool isBerserk = false;
    int berserkAttack = 0;

    // ---- life cycle (see the .cpp for the steps)
    void Awake() override;
    void Start() override;   // Init
    void Update() override;  // the per-frame step
    void OnDestroy() override;

    void Init();
    // hpMax = StartPower + Armor, hp = hpMax; attack = ValueBonusPowerForKill + Sword; speed =
    // SpeedMove + Boots; "SpeedAttack" 1.2.
    void UpdateStats();
    // The hero's part of a run's start (the run's sequence calls it): full health, its panel,
    // then the level's tutorial moment or the control switched on.
    void StartGame();
    // The spawn room of a new level places the hero at `pos`.
    void SpawnToStart(const Vec3& pos);
    // Takes hit points away; nothing at all while isImmortal or isLevelFinished. A result of 0 or
    // less kills.
    void ApplyDamage(float valueDamage, bool withAudio);
    // Kills the hero (once) and opens the defeat window 2 s later.
    void Death();
    // Alive again in ManagerDung's lastRoom with full hit points.
    void RespawnPlayer();
    void IncreaseDeathCounter();
    int GetFreeCountDeath();
    // Back to the menu spot.
    void ResetPlayer();
    void HealForMainMenu();
    // The hero's part of a run's finish (after the level is completed): effects stop, the
    // panel and control go off, the hero teleports out of sight.
    void FinishDung();
    // Passive and fountain regeneration, the danger vignette; every frame first.
    void HpRegen();
    void OnFountainRegen();
    void OffFountainRegen();
    void WorkFontainRegen();
    void UpgradeEffect();
    void ShowDamageNumber(float damage);
    void EnableImmortal(bool isOn) { isImmortal = isOn; }
    void KillEnemy();

    // ---- combat
    // The nearest living enemy of ManagerDung's enemies strictly closer than 2.5 becomes
    // currentEnemy (the first in list order on a tie); none found leaves it as it was.
    void FindNearEnemy();
    // Turns toward currentEnemy: quaternion lerp by 10 x frame time (at most 1).
    void RotationPlayer();
    // The hit (animation event "AttackEnemy"): attack, or twice it on a critical roll.
    void Attack();
    // The Spear bonus was taken: the hand spear shows, the sword hides.
    void EquipSpear();
    // Throws the spear at `enemy` (a room the hero entered asks for it). With no target (it is
    // gone) the spear is given up at once: bonus removed, sword back, hero not immortal.
    void TrowSpear(Enemy* enemy);
    // The release frame of the throw (animation event "Throw").
    void Trow();

    // ---- skills
    // Does nothing while the hero is dead.
    void ApplySkill(ActiveSkillType activeSkillType);
    // The Splash hit (event of the "Ult" animation): enemies strictly closer than 4.
    void Splash();
    // The Earthquake hit (event of its animation): enemies strictly closer than 7.
    void Earthquake();
    // Ends Berserk now and takes its additions back (death, respawn, level start, finish).
    void StopBerserk();

    // ---- movement speed helpers
    // SpeedMove + equipped Boots: the hero's normal speed.
    float NormalSpeed() const;
    // The critical chance in percent: ChanceBonusPowerForKill, +75 under ChanceBonus.
    float CriticalChance() const;
    // Whether a roll r in [1, 100] is critical for `chance`.
    static bool IsCritical(float chance, int roll) { return chance > float(roll); }

    // Random roll used by the hits, [1, 100]; tests replace it.
    static inline std::function<int()> rollCritical;

  private:
    void SetHeroLayer(int layer);
    void TeleportTo(const Vec3& position);
    void StopRunEffects();
    // The Spear bonus leaves the active bonuses and the bonus panel.
    void RemoveSpearBonus();
    // Gives the spear up without a throw.
    void DropSpear();
    // Takes Berserk's additions back (attack, "SpeedAttack", speed), if it runs.
    void EndBerserkAdditions();
    void DelayedOwned(float seconds, std::function<void()> call);
    class AnimationPlayerController* Anim() const;

    Subscription statUpgrade_, itemUpgrade_;
};

}  // namespace vm
