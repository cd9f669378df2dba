/*
 * Runs an enemy from set-up to reward. InitEnemy derives hp, attack and gold from the level;
 * Update then calls LifeCycle, regeneration and the earthquake ticks each frame, while
 * RunPatrolMachine holds the shared states from idling to attacking. Damage goes through
 * ApplyDamage, which calls Death at 0 hp; Death shuts the body down, raises OnDeath, drops the
 * reward and sinks the object. InitEnemy has to come before the first Update, since it supplies
 * the spawner, the hero and the saved animation speeds.
 */
#include "enemies/Enemy.h"

#include "core/MenuShell.h"
#include "core/Seam.h"
#include "player/HpPanelBuilder.h"

#include "core/ChildBinding.h"
#include "core/FloatExtension.h"
#include "core/GameDataCenter.h"
#include "core/GameDataQueries.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/RoomDung.h"
#include "dungeon/Spawner.h"
#include "economy/Balance.h"
#include "enemies/EnemyData.h"
#include "hazards/Collectable.h"
#include "platform/anim/Animator.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/engine/Random.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "player/FloatTextManager.h"
#include "player/Player.h"
#include "player/UIPanel.h"
#include "progression/BonusManager.h"
#include "progression/QuestManager.h"
#include "services/AudioManager.h"

#include <cmath>

namespace vm {

namespace {

constexpr float kPatrolStoppingDistance = 0.3f;
constexpr float kEarthquakeTickSeconds = 1.0f;
constexpr float kDropRadius = 3.0f;

// Lays a point of the unit circle on the floor plane: (0.6, -0.8) becomes (1.8, 0, -2.4).
Vec3 DropOffset(const Vec2& c) {
    return {kDropRadius * c.x, 0.0f, kDropRadius * c.y};
}

}  // namespace

void Enemy::Awake() {
    if (!animator) animator = GetComponent<Animator>();
    if (!agent) agent = GetComponent<NavMeshAgent>();
    if (!colliderE) colliderE = GetComponent<Collider>();
    const GameObject& self = gameObject();
    BindChild(self, glow, "glow");
    BindChild(self, hitEffect, "hitEffect");
    BindChild(self, uiPanel, "uiPanel");
    // A template without a panel of its own gets the standard one over the head.
    if (!uiPanel) {
        const float height = enemyType == EnemyType::OrcBoss ? 3.8f : 2.4f;
        uiPanel = &BuildHpPanel(scene(), gameObject(), height, Vec4(0.85f, 0.2f, 0.2f, 1.0f));
    }
    // Attack() is timed by the animation's event; the state machine only sets the "Attack" bool.
    BindAnimationEvent("Attack", [this] { Attack(); });
}

void Enemy::InitEnemy(int lvl, Spawner* spawnerOfEnemy) {
    // These are the base values SetAnimationSpeeds multiplies, so they must be read while the
    // animator still runs at normal speed.
    if (Animator* anim = animator.Get()) {
        speedAttackAnimation = anim->GetFloat("SpeedAttack");
        speedMoveAnimation = anim->GetFloat("SpeedMove");
    }
    agent = GetComponent<NavMeshAgent>();
    colliderE = GetComponent<Collider>();
    currentState = EnemyState::Idle;
    spawner = spawnerOfEnemy;
    player = Player::Instance();
    if (spawnerOfEnemy) currentPatrolpoint = spawnerOfEnemy->GetPatrolPoint();

    float multyHP = 1.0f;
    float multyAttack = 1.0f;
    if (GameDataCenter* data = GameDataCenter::Instance(); data && data->enemyData) {
        const EnemyItem& item = data->enemyData->GetItem(enemyType);
        multyHP = item.multyHP;
        multyAttack = item.multyAttack;
    }
    // Rounded up to whole numbers: a multiplier of 1.5 on 25 hp gives 38. Without enemy data both
    // multipliers stay 1.
    hpMax = std::ceil(multyHP * float(Balance::GetEnemyHp(lvl)));
    attack = std::ceil(multyAttack * float(Balance::GetEnemyAttack(lvl)));
    // The level 5 boss has fixed numbers that replace the computed ones; this has to stay before
    // hp is filled from hpMax.
    if (lvl == 5 && enemyType == EnemyType::OrcBoss) {
        hpMax = 100.0f;
        attack = 15.0f;
    }
    hp = hpMax;

    float killStat = 0.0f;
    if (GameDataCenter* data = GameDataCenter::Instance(); data && data->statsConfig)
        killStat = data->statsConfig->GetCurrentValueStat(StatType::AddResForKillEnemy);
    rewardValue = killStat + float(Balance::AdditiveEnemyGold(lvl));

    if (UIPanel* panel = uiPanel.Get()) panel->InitPanel(hp);
    UpdateUI();
}

void Enemy::Update() {
    LifeCycle();
    RegenHP();
    EarthquakeEffect();
}

void Enemy::OnDestroy() {
    deathTween.Kill();
}

void Enemy::UpdateUI() {
    if (UIPanel* panel = uiPanel.Get()) panel->UpdateHpBar(hp);
}

bool Enemy::IsPlayerAlive() const {
    const Player* hero = player.Get();
    return hero && !hero->isDeath;
}

// Without a hero this is the enemy's own position, which makes the distance 0 and would pass as in
// range. The state machine therefore tests IsPlayerAlive first.
Vec3 Enemy::PlayerPosition() const {
    const Player* hero = player.Get();
    return hero ? hero->gameObject().position() : gameObject().position();
}

// Height is ignored: a point 3 to the side, 4 ahead and 10 above is 5 away.
float Enemy::DistanceTo(const Vec3& point) const {
    const Vec3 d = point - gameObject().position();
    return std::sqrt(d.x * d.x + d.z * d.z);
}

RoomDung* Enemy::GetRoom() const {
    const Spawner* s = spawner.Get();
    return s ? s->roomDung.Get() : nullptr;
}

// This and the helpers below do nothing when the animator or agent is absent, so the state machine
// can call them without checks.
void Enemy::SetBool(const char* name, bool value) {
    if (Animator* anim = animator.Get()) anim->SetBool(name, value);
}

void Enemy::SetAgentDestination(const Vec3& point) {
    if (NavMeshAgent* a = agent.Get()) (void)a->SetDestination(point);
}

void Enemy::SetAgentSpeed(float speed) {
    if (NavMeshAgent* a = agent.Get()) a->SetSpeed(speed);
}

float Enemy::AgentSpeed() const {
    const NavMeshAgent* a = agent.Get();
    return a ? a->speed() : 0.0f;
}

// The factor applies to the saved base speeds, not the current ones, so 0.5 followed by 1 restores
// them exactly and repeated calls do not add up.
void Enemy::SetAnimationSpeeds(float factor) {
    if (Animator* anim = animator.Get()) {
        anim->SetFloat("SpeedAttack", speedAttackAnimation * factor);
        anim->SetFloat("SpeedMove", speedMoveAnimation * factor);
    }
}

// ---- the shared machine

void Enemy::RunPatrolMachine(float arrivalRadius, float leaveFactor) {
    if (isDeath) return;
    switch (currentState) {
        case EnemyState::Idle:
            timerIdle -= Time::DeltaTime();
            if (timerIdle <= 0.0f) {
                currentState = EnemyState::Patrol;
                SetBool("Patrol", true);
                // Without a spawner the enemy keeps its previous point.
                if (const Spawner* s = spawner.Get()) currentPatrolpoint = s->GetPatrolPoint();
                SetAgentSpeed(speedMovePatrol);
                SetAgentDestination(currentPatrolpoint);
            }
            break;
        case EnemyState::Patrol:
            if (DistanceTo(currentPatrolpoint) <= arrivalRadius) {
                currentState = EnemyState::Idle;
                timerIdle = timeIdle;
                SetBool("Patrol", false);
                SetBool("Move", false);
            }
            break;
        case EnemyState::MoveToSpawn:
            if (DistanceTo(currentPatrolpoint) <= arrivalRadius) {
                // The target point is unchanged, so the next step normally finds the enemy arrived
                // in Patrol and sends it on to Idle, where the wait starts.
                currentState = EnemyState::Patrol;
                SetBool("Move", false);
                SetBool("Patrol", true);
            }
            break;
        case EnemyState::MoveToPlayer:
            if (!IsPlayerAlive()) {
                GiveUp();
                return;
            }
            if (DistanceTo(PlayerPosition()) <= attackDistance) {
                currentState = EnemyState::Attack;
                SetBool("Attack", true);
            } else {
                // Sent again on each step, because the hero moves.
                SetAgentDestination(PlayerPosition());
            }
            break;
        case EnemyState::Attack:
            if (!IsPlayerAlive()) {
                GiveUp();
                return;
            }
            FaceHeroInAttack();
            // With a leaveFactor above 1 the enemy leaves later than it enters: at attackDistance
            // 2 and factor 1.5 it attacks from 2 and chases again only beyond 3. This keeps it
            // from flickering between the two states at the edge.
            if (DistanceTo(PlayerPosition()) > attackDistance * leaveFactor) {
                // Called before the state changes, so the hook still sees Attack.
                OnLeaveAttack();
                currentState = EnemyState::MoveToPlayer;
                SetBool("Move", true);
                SetBool("Attack", false);
            }
            break;
        case EnemyState::Cast:
            // No case here leads into or out of Cast; the code that sets it also has to end it.
            break;
    }
}

void Enemy::GiveUp() {
    if (UIPanel* panel = uiPanel.Get()) panel->MoveBackPos();
    OffAgro();
}

void Enemy::CommonAgro() {
    currentState = EnemyState::MoveToPlayer;
    SetBool("Move", true);
    SetBool("Patrol", false);
    SetAgentSpeed(speedMoveAgro);
    // The agent halts at the distance where the state machine switches to Attack.
    if (NavMeshAgent* a = agent.Get()) a->stoppingDistance = attackDistance;
}

void Enemy::OffAgro() {
    // The walk back goes to the last patrol point and keeps the chase speed; the patrol speed
    // returns when Idle next runs out. "Move" is still set from the chase, so only "Attack" is
    // cleared.
    currentState = EnemyState::MoveToSpawn;
    SetBool("Attack", false);
    SetAgentDestination(currentPatrolpoint);
    // With the chase's longer stopping distance the agent could halt outside the arrival radius
    // and never count as arrived.
    if (NavMeshAgent* a = agent.Get()) a->stoppingDistance = kPatrolStoppingDistance;
}

// ---- damage and death

void Enemy::ApplyDamage(float valueDamage, bool isCrit, bool fromPlayer) {
    if (UIPanel* panel = uiPanel.Get()) panel->ScaleUIForApplyDamage();
    hp -= valueDamage;
    if (hp <= 0.0f) {
        // Floored before Death and the bar update, so neither sees a negative hp. The floating
        // number still shows the full damage: a hit of 25 on 10 hp reads 25.
        hp = 0.0f;
        Death();
    }
    // Earthquake ticks pass false here and so play no hit effect.
    if (fromPlayer)
        if (ParticleEffect* fx = hitEffect.Get()) fx->Play();
    if (UIPanel* panel = uiPanel.Get()) panel->UpdateHpBar(hp);
    ShowDamage(valueDamage, isCrit);
}

std::string Enemy::DamageText(float valueDamage, bool isCrit) {
    const std::string number = FloatExtension::FormatForMainPanel(valueDamage);
    if (isCrit) return "<size=3><color=yellow>-" + number + " Crit !</color></size>";
    return "<size=3>-" + number + "</size>";
}

void Enemy::ShowDamage(float valueDamage, bool isCrit) {
    // The random sideways shift keeps numbers from quick hits from covering each other.
    const Vec3 at = gameObject().position() + Vec3(Random::Range(-0.5f, 0.5f), 1.5f, 0.0f);
    FloatTextManager::Spawn(NumberType::DamageEnemy, 1.0f, at, DamageText(valueDamage, isCrit));
}

void Enemy::Death() {
    // Further damage to a dead enemy ends here, so the kill is counted and paid once.
    if (isDeath) return;
    if (GameObject* g = glow.Get()) g->SetActive(false);
    // Agent and collider go off first, so the body neither steers nor takes part in contacts while
    // it waits to sink.
    if (NavMeshAgent* a = agent.Get()) a->SetEnabled(false);
    if (Collider* c = colliderE.Get()) c->SetEnabled(false);

    if (QuestManager* quests = QuestManager::Instance())
        quests->UpdateProgressQuest(QuestType::KillEnemy, 1.0f);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::DeathEnemy);
    if (MenuShell* menu = Seam<MenuShell>::Get()) menu->CountKill();
    if (UIPanel* panel = uiPanel.Get()) panel->OffCanvas();

    // Set before OnDeath and SpawnReward, so listeners and the last-enemy test there meet an enemy
    // already marked dead.
    isDeath = true;
    if (Animator* anim = animator.Get()) anim->SetTrigger("Death");
    OnDeath.Raise();

    SpawnReward(rewardValue);

    // The callbacks hold a Ref instead of `this`, so they do nothing once the object is gone. The
    // body is switched off after sinking, not destroyed.
    Ref<GameObject> self(&gameObject());
    deathTween =
        Tween::DelayedCall(kSinkDelay, [self] {
            if (!self) return;
            Tween::MoveAxis(self, Axis::Y, -kSinkDepth, kSinkTime).SetRelative().OnComplete([self] {
                if (GameObject* o = self.Get()) o->SetActive(false);
            });
        }).SetOwner(this);
}

void Enemy::AddToRoomCoins(Collectable* coin) {
    if (RoomDung* room = GetRoom()) room->coinsActive.push_back(coin);
}

void Enemy::SpawnReward(float reward) {
    GameDataCenter* data = GameDataCenter::Instance();
    if (!data) return;
    Pool<Collectable>& pool = data->poolCollectable;
    const Vec3 origin = gameObject().position();
    // A reward of 12 makes five coins of 2.4 each; the fraction is kept, so no gold is lost to
    // rounding.
    const float coinValue = reward / float(kCoinsPerKill);

    // 1. Five coins, each jumping out a tenth of a second after the previous one.
    for (int i = 0; i < kCoinsPerKill; ++i) {
        Collectable* coin = pool.Get(origin, RandomYaw());
        if (!coin) continue;
        // Listed with the room at once, although the coin gets its value and target only when its
        // delay ends.
        AddToRoomCoins(coin);
        const Vec2 c = Random::InsideUnitCircle();
        Ref<Collectable> coinRef(coin);
        Ref<GameObject> self(&gameObject());
        Tween::DelayedCall(float(i) * kCoinInterval,
                           [coinRef, self, c, coinValue] {
                               Collectable* live = coinRef.Get();
                               // The coin may have gone back to the pool during the delay;
                               // starting it then would disturb an object the pool counts as free.
                               if (!live || live->isReclaimed) return;
                               // Starts from where the enemy is now, or from the coin's own place
                               // if the enemy is gone.
                               const Vec3 from =
                                   self ? self->position() : live->gameObject().position();
                               live->Init(from + DropOffset(c), ResourceType::Gold, coinValue);
                           })
            .SetTimeBase(TimeBase::Real)
            .SetOwner(coin);
    }

    // Unlike the coins, a scroll is started immediately, without a delay.
    auto dropScroll = [&](float value) {
        Collectable* scroll = pool.Get(origin, RandomYaw());
        if (!scroll) return;
        const Vec2 a = Random::InsideUnitCircle();
        const Vec2 b = Random::InsideUnitCircle();
        scroll->Init(origin + Vec3(kDropRadius * a.x, 0.0f, kDropRadius * b.y),
                     ResourceType::Scroll, value);
        AddToRoomCoins(scroll);
    };

    // 2. The room's last enemy, from level 5 on: a scroll in a quarter of the cases.
    const int lvl = ManagerDung::CurrentLvl();
    if (lvl >= 5 && Random::Range(1, 101) <= 25) {
        const Spawner* s = spawner.Get();
        if (s && s->CheckAllDeath()) dropScroll(enemyType == EnemyType::OrcBoss ? 10.0f : 1.0f);
    }
    // 3. Every shaman of level 4 pays the scrolls the first sword upgrade needs.
    if (lvl == 4 && enemyType == EnemyType::OrcShaman) dropScroll(5.0f);
}

// ---- Earthquake and the tutorial

void Enemy::OnEarthquake() {
    // Another quake during the effect prolongs it: ticks are counted from 0 again, while the
    // speeds are not halved a second time.
    countTick = 0;
    if (isEarthquake) return;  // already slowed: only the count restarts
    isEarthquake = true;
    speedMoveAgro *= 0.5f;
    speedMovePatrol *= 0.5f;
    // The agent holds its own copy of the speed, so halving the two fields alone would not slow it
    // until the next state change.
    SetAgentSpeed(AgentSpeed() * 0.5f);
    SetAnimationSpeeds(0.5f);
}

void Enemy::EarthquakeEffect() {
    if (!isEarthquake || isDeath) return;
    timerEarthquake -= Time::DeltaTime();
    if (timerEarthquake > 0.0f) return;
    ++countTick;
    timerEarthquake = kEarthquakeTickSeconds;
    float damage = 0.0f;
    if (GameDataCenter* data = GameDataCenter::Instance(); data && data->skillData)
        damage = data->skillData->GetCurrentValueSkill(ActiveSkillType::Earthquake);
    if (BonusManager::IsActive(BonusType::Power)) damage *= 2.0f;
    // This can kill the enemy; later calls then stop at the isDeath test above.
    ApplyDamage(damage, false, false);
    // Ticks are a second apart, so their count compares directly with a duration in seconds: 3
    // gives three ticks.
    if (float(countTick) >= Balance::durationEarthquake) {
        isEarthquake = false;
        // Doubling undoes the halving in OnEarthquake exactly, so the two factors must be changed
        // together.
        speedMoveAgro *= 2.0f;
        speedMovePatrol *= 2.0f;
        // A state change during the quake set an already halved speed, so doubling the current one
        // is right in either case.
        SetAgentSpeed(AgentSpeed() * 2.0f);
        SetAnimationSpeeds(1.0f);
    }
}

// Stopping leaves speedMoveAgro and speedMovePatrol untouched. Release sets the chase speed
// whatever the state, not the speed held before the stop.
void Enemy::StopEnemyForTutor(bool isStop) {
    if (isStop) {
        SetAgentSpeed(0.0f);
        SetAnimationSpeeds(0.0f);
    } else {
        SetAgentSpeed(speedMoveAgro);
        SetAnimationSpeeds(1.0f);
    }
}

}  // namespace vm
