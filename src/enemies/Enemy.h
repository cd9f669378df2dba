#pragma once
// Enemy: the base of every enemy in the dungeon.
//
// A room's spawner makes an enemy from its kind's template and calls InitEnemy with the
// current level; the room switches it to chasing (OnAgro) when the hero enters and back
// (OffAgro) when the hero leaves. Every frame it runs LifeCycle (the kind's state machine),
// RegenHP and the Earthquake ticks. Hit points and attack come from the level's balance
// curves times the kind's multipliers in the enemy asset (rounded up; the level-5 boss is
// fixed at 100 / 15). Damage shows a floating number; the first lethal hit runs Death once:
// the enemy stops, raises OnDeath, drops five coins (and maybe a scroll) and sinks into the
// floor 3 s later, after which its object is deactivated, never destroyed (the room and the
// dungeon manager keep it in their lists with isDeath set).
//
// Animation contract: bools "Move", "Patrol", "Attack"; trigger "Death"; floats "SpeedMove"
// and "SpeedAttack" (state speed multipliers, non-zero defaults). The attack clip calls the
// hooks "Attack" (and, for ranged kinds, "Cast") at its key frames; code never calls them.
// Enemies are on physics layer 8.
//
// References: the hero and the spawner are weak; a missing hero (no run) leaves the machine
// idle. The death chain is a tween owned by the enemy and dies with it.

#include "enemies/EnemyState.h"
#include "enemies/EnemyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <string>

namespace vm {

class Animator;
class Collectable;
class Collider;
class NavMeshAgent;
class ParticleEffect;
class Player;
class RoomDung;
class Spawner;
class UIPanel;

class Enemy : public Component {
  public:
    // Physics layer of every enemy (traps recognise enemies by it).
    static constexpr int kLayer = 8;
    // Seconds from death until the corpse starts to sink, how far and how long it sinks.
    static constexpr float kSinkDelay = 3.0f;
    static constexpr float kSinkDepth = 2.0f;
    static constexpr float kSinkTime = 1.0f;
    // Coins per kill, and the seconds between them (unscaled time).
    static constexpr int kCoinsPerKill = 5;
    static constexpr float kCoinInterval = 0.1f;

    // ---- set on the template
    Ref<NavMeshAgent> agent;  // taken from the enemy's own object at InitEnemy
    EnemyType enemyType = EnemyType::OrcPeon;
    Ref<ParticleEffect> hitEffect;  // played when the hero's own hits land
    Ref<GameObject> glow;           // hidden at death
    Event<> OnDeath;                // raised once per death
    Ref<UIPanel> uiPanel;           // the hit-point panel over the enemy
    Ref<Animator> animator;         // the enemy's own Animator unless set
    float speedMoveAgro = 3.5f;     // navigation speed while chasing, units/s
    float timeIdle = 2.0f;          // seconds of rest at a patrol point
    float speedMovePatrol = 1.5f;   // navigation speed while patrolling, units/s
    float attackDistance = 1.6f;    // distance at which it stops and attacks, units

    // ---- run time
    float rewardValue = 0.0f;  // gold dropped at death
    float hp = 0.0f;
    float hpMax = 0.0f;
    float attack = 0.0f;  // damage dealt per attack
    EnemyState currentState = EnemyState::Idle;
    bool isDeath = false;
    TweenHandle deathTween;  // the pending sink; killed when the enemy is destroyed
    Ref<Player> player;
    Ref<Collider> colliderE;
    Ref<Spawner> spawner;
    Vec3 currentPatrolpoint{0.0f};
    float timerIdle = 0.0f;
    bool isEarthquake = false;
    int countTick = 0;
    float timerEarthquake = 0.0f;
    float speedMoveAnimation = 1.0f;    // the Animator's own "SpeedMove", read at InitEnemy
    float speedAttackAnimation = 1.0f;  // the Animator's own "SpeedAttack", read at InitEnemy

    // ---- virtual operations, in slot order
    // Called every frame after LifeCycle; enemies do not regenerate.
    virtual void RegenHP() {}
    // The kind's state machine, once a frame.
    virtual void LifeCycle() {}
    // The hero entered the room: chase.
    virtual void OnAgro() {}
    // The hero left the room (or died): walk back to the patrol point.
    virtual void OffAgro();
    // Stops, counts the kill, raises OnDeath, drops the reward, sinks. Once per enemy.
    virtual void Death();
    // Binds the enemy to its spawner and derives its numbers for dungeon level `lvl`.
    virtual void InitEnemy(int lvl, Spawner* spawner);
    // Five coins of rewardValue / 5, the last-enemy scroll and the level-4 shaman scroll.
    virtual void SpawnReward(float rewardValue);
    // Takes `valueDamage` (from the hero's hits, the spear, skills, traps); hp never goes
    // below 0. A dead enemy still shows the number and the pulse but does not die again.
    virtual void ApplyDamage(float valueDamage, bool isCrit, bool fromPlayer);
    // The floating damage number over the enemy.
    virtual void ShowDamage(float valueDamage, bool isCrit);
    // The hit, called by the attack animation.
    virtual void Attack() {}

    // ---- non-virtual
    void UpdateUI();
    // The tutorial's freeze (true) and release (false).
    void StopEnemyForTutor(bool isStop);
    // Earthquake: half speed and ten damage ticks one second apart. A second Earthquake
    // while one runs restarts the count without halving the speeds again.
    void OnEarthquake();
    // The Earthquake tick, every frame while it runs.
    void EarthquakeEffect();
    // The room of the spawner that made the enemy, or null.
    RoomDung* GetRoom() const;
    // Whether the hero exists and is alive.
    bool IsPlayerAlive() const;
    // Ground distance (x/z) from the enemy to `point`.
    float DistanceTo(const Vec3& point) const;
    // The hero's position (the enemy's own without a hero).
    Vec3 PlayerPosition() const;

    [[nodiscard]] Subscription SubscribeOnDeath(std::function<void()> handler) {
        return OnDeath.Subscribe(std::move(handler));
    }
    void UnsubscribeOnDeath(Subscription& subscription) { subscription.Unsubscribe(); }

    // The texts of a damage number: "<size=3>-N</size>", critical
    // "<size=3><color=yellow>-N Crit !</color></size>" (N in the main-panel format).
    static std::string DamageText(float valueDamage, bool isCrit);

    void Awake() override;
    // The per-frame step: LifeCycle, RegenHP, EarthquakeEffect.
    void Update() override;
    void OnDestroy() override;

  protected:
    // The shared patrol/chase/attack machine of the common kinds. `arrivalRadius`: how close
    // a patrol point counts as reached; `leaveFactor`: the hero must be farther than
    // attackDistance x leaveFactor to end an attack.
    void RunPatrolMachine(float arrivalRadius, float leaveFactor);
    // Kind hooks of that machine.
    virtual void FaceHeroInAttack() {}
    virtual void OnLeaveAttack() {}
    // The hero died: the kind's reset, then OffAgro.
    virtual void GiveUp();
    // State MoveToPlayer, "Move" on, "Patrol" off, chase speed, stop at attackDistance.
    void CommonAgro();
    // Both animation floats at `factor` x the stored values.
    void SetAnimationSpeeds(float factor);
    void SetBool(const char* name, bool value);
    void SetAgentDestination(const Vec3& point);
    void SetAgentSpeed(float speed);
    float AgentSpeed() const;
    // Adds a dropped pickup to the room's coins waiting to be paid out (none without a room).
    void AddToRoomCoins(Collectable* coin);
};

}  // namespace vm
