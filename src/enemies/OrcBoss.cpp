/*
 * Drives the boss through chase, super attack and return. LifeCycle picks one of two super attacks
 * once the hero is in reach and parks the machine in Cast; from there the animation clip leads,
 * calling a StartCast hook for the warning zone and charge, the matching FinishCast for the blow,
 * and EndAttack to choose between another attack and the chase. The Animator bools and
 * currentState have to change together, since the bools start the clips whose events move the
 * state on. OffAgro breaks off the sequence when the hero is gone.
 */
#include "enemies/OrcBoss.h"

#include "core/ChildBinding.h"
#include "core/RunScope.h"
#include "dungeon/Spawner.h"
#include "enemies/AxeBoss.h"
#include "platform/anim/Animator.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/CameraController.h"
#include "player/Player.h"
#include "services/AudioManager.h"
#include "services/VibrationManager.h"

namespace vm {

namespace {
// Has to stay within kArrivalRadius: an agent that stopped farther out would not pass the arrival
// test in LifeCycle and would remain in MoveToSpawn.
constexpr float kReturnStoppingDistance = 0.3f;

void PlayEffect(const Ref<ParticleEffect>& fx) {
    if (ParticleEffect* e = fx.Get()) e->Play();
}
void StopEffect(const Ref<ParticleEffect>& fx) {
    if (ParticleEffect* e = fx.Get()) e->Stop();
}
void PlaySound(AudioType type) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(type);
}
void Hide(const Ref<GameObject>& object) {
    if (GameObject* o = object.Get()) o->SetActive(false);
}
}  // namespace

void OrcBoss::Awake() {
    Enemy::Awake();
    const GameObject& self = gameObject();
    BindChild(self, chargeEffect_1, "chargeEffect_1");
    BindChild(self, effectSuperAttack_1, "effectSuperAttack_1");
    BindChild(self, chargeEffect_2, "chargeEffect_2");
    BindChild(self, effectSuperAttack_2, "effectSuperAttack_2");
    BindChild(self, boundAttack, "boundAttack");
    BindChild(self, axeZone, "axeZone");
    BindChild(self, axeZone_2, "axeZone_2");
    if (posSpawn.empty())
        if (GameObject* points = FindDescendant(self, "posSpawn"))
            for (GameObject* point : points->children()) posSpawn.emplace_back(point);
    // The slam box is only measured, never touched: its colliders stay off.
    if (GameObject* box = boundAttack.Get())
        for (Collider* c : box->GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
    Hide(axeZone);
    Hide(axeZone_2);
    BindAnimationEvent("StartCast_1", [this] { StartCast_1(); });
    BindAnimationEvent("FinishCast_1", [this] { FinishCast_1(); });
    BindAnimationEvent("StartCast_2", [this] { StartCast_2(); });
    BindAnimationEvent("FinishCast_2", [this] { FinishCast_2(); });
    BindAnimationEvent("EndAttack", [this] { EndAttack(); });
}

void OrcBoss::OnAgro() {
    PlaySound(AudioType::EnemyAgr);
    currentState = EnemyState::MoveToPlayer;
    SetBool("Move", true);
    SetAgentSpeed(speedMoveAgro);
    if (NavMeshAgent* a = agent.Get()) a->stoppingDistance = attackDistance;
}

// Replaces the base version instead of calling it. Playing "Move" directly leaves a running attack
// clip, so the walk back does not wait for EndAttack. Without a spawner the last patrol point is
// kept.
void OrcBoss::OffAgro() {
    if (Animator* anim = animator.Get()) anim->Play("Move");
    currentState = EnemyState::MoveToSpawn;
    if (const Spawner* s = spawner.Get()) currentPatrolpoint = s->GetPatrolPoint();
    SetBool("Move", true);
    SetAgentSpeed(speedMoveAgro);
    if (NavMeshAgent* a = agent.Get()) a->stoppingDistance = kReturnStoppingDistance;
    Hide(axeZone);
    SetBool("SuperAttack_1", false);
    SetBool("SuperAttack_2", false);
    SetAgentDestination(currentPatrolpoint);
}

void OrcBoss::LifeCycle() {
    if (isDeath) return;
    switch (currentState) {
        case EnemyState::MoveToSpawn:
            if (DistanceTo(currentPatrolpoint) <= kArrivalRadius) {
                currentState = EnemyState::Idle;
                SetBool("Move", false);
                gameObject().SetEulerAngles({0.0f, 180.0f, 0.0f});
            }
            break;
        case EnemyState::MoveToPlayer:
            if (!IsPlayerAlive()) {
                currentState = EnemyState::MoveToSpawn;
                SetBool("Move", true);
                OffAgro();
                return;
            }
            if (DistanceTo(PlayerPosition()) <= attackDistance)
                currentState = EnemyState::Attack;
            else
                SetAgentDestination(PlayerPosition());
            break;
        case EnemyState::Attack:
            if (!IsPlayerAlive()) {
                currentState = EnemyState::MoveToSpawn;
                SetBool("Move", true);
                OffAgro();
                return;
            }
            // The choice uses the count as it stands before SuperAttack_1 or SuperAttack_2 raises
            // it.
            if (NextSuperAttack(countAttack) == 2)
                SuperAttack_2();
            else
                SuperAttack_1();
            if (DistanceTo(PlayerPosition()) > attackDistance) {
                currentState = EnemyState::MoveToPlayer;
                SetBool("Move", true);
            }
            break;
        // While the hero lives this state has no exit of its own: it lasts until the clip calls
        // EndAttack. The boss turns only until timerLook runs out, then keeps its heading for the
        // rest of the cast.
        case EnemyState::Cast:
            if (isLook) {
                timerLook -= Time::DeltaTime();
                Vec3 toHero = PlayerPosition() - gameObject().position();
                // Flattened so that the boss turns about the vertical and does not tilt toward a
                // hero at another height.
                toHero.y = 0.0f;
                const Quat look = LookRotation(toHero);
                // A share of the angle still left, so the turn slows as it closes in: with a
                // product of 0.1, 50 degrees off becomes 45, then 40.5. The clamp keeps a long
                // frame from turning past the hero.
                const float t = glm::clamp(kTurnRate * Time::DeltaTime(), 0.0f, 1.0f);
                gameObject().SetRotation(glm::slerp(gameObject().rotation(), look, t));
                if (timerLook <= 0.0f) isLook = false;
            }
            if (!IsPlayerAlive()) OffAgro();
            break;
        case EnemyState::Idle:
        case EnemyState::Patrol:
            break;
    }
}

void OrcBoss::SuperAttack_1() {
    currentState = EnemyState::Cast;
    ++countAttack;
    SetBool("SuperAttack_1", true);
    // The other attack's bool is cleared as well, so that only one is left set for the Animator.
    SetBool("SuperAttack_2", false);
    SetBool("Move", false);
}

void OrcBoss::SuperAttack_2() {
    currentState = EnemyState::Cast;
    ++countAttack;
    SetBool("SuperAttack_2", true);
    SetBool("SuperAttack_1", false);
    SetBool("Move", false);
}

void OrcBoss::ShowZone(const Ref<GameObject>& zone, const char* state) {
    GameObject* z = zone.Get();
    if (!z) return;
    z->SetActive(true);
    if (Animator* anim = z->GetComponent<Animator>()) anim->Play(state);
}

void OrcBoss::StartCast_1() {
    ShowZone(axeZone, "ShowZone");
    isLook = true;
    timerLook = kSlamLook;
    PlayEffect(chargeEffect_1);
}

// Tests one point against the box's world bounds, so the hero is hit by position, not by body
// overlap. No box or no bounds means no hit.
bool OrcBoss::IsInSlamBox(const Vec3& point) const {
    const GameObject* box = boundAttack.Get();
    if (!box) return false;
    const std::optional<Bounds> bounds = Physics::GetWorldBounds(*box);
    return bounds && bounds->Contains(point);
}

void OrcBoss::FinishCast_1() {
    PlaySound(AudioType::BossAttack_1);
    if (CameraController* cam = CameraController::Instance()) cam->ShakePlayerCam();
    if (VibrationManager* haptics = VibrationManager::Instance()) haptics->HeavyButton();
    StopEffect(chargeEffect_1);
    PlayEffect(effectSuperAttack_1);
    Player* hero = player.Get();
    // The hero is tested at this moment and not when the cast began, so leaving the box during the
    // wind-up avoids the damage.
    if (hero && IsInSlamBox(hero->gameObject().position())) hero->ApplyDamage(attack, false);
}

void OrcBoss::StartCast_2() {
    ShowZone(axeZone_2, "ShowZone_2");
    isLook = true;
    timerLook = kThrowLook;
    PlayEffect(chargeEffect_2);
}

void OrcBoss::FinishCast_2() {
    PlaySound(AudioType::BossAttack_2);
    StopEffect(chargeEffect_2);
    PlayEffect(effectSuperAttack_2);
    if (!axeBoss) return;
    for (const Ref<GameObject>& point : posSpawn) {
        const GameObject* from = point.Get();
        if (!from) continue;
        // The axes go under the run's root, not under the boss, so its movement does not carry
        // them along.
        GameObject* made = CurrentScene().Instantiate(axeBoss, from->position(), from->rotation(),
                                                      RunScope::Root());
        if (!made) continue;
        if (AxeBoss* axe = made->GetComponent<AxeBoss>()) axe->Init(this);
    }
}

void OrcBoss::EndAttack() {
    Hide(axeZone_2);
    Hide(axeZone);
    SetBool("SuperAttack_1", false);
    SetBool("SuperAttack_2", false);
    // In reach, Attack makes the next LifeCycle start another super attack at once. Otherwise the
    // chase resumes, with "Move" switched back on because the super attack had cleared it.
    if (IsPlayerAlive() && DistanceTo(PlayerPosition()) <= attackDistance) {
        currentState = EnemyState::Attack;
    } else {
        SetAgentSpeed(speedMoveAgro);
        currentState = EnemyState::MoveToPlayer;
        SetBool("Move", true);
    }
}

void OrcBoss::Attack() {
    Player* hero = player.Get();
    if (!hero) return;
    hero->ApplyDamage(attack, true);
    if (ParticleEffect* fx = hero->hitEffect.Get()) fx->Play();
}

void OrcBoss::Death() {
    Enemy::Death();
    // Death may come between a StartCast and its FinishCast, which would otherwise be the one to
    // stop the charge.
    StopEffect(chargeEffect_1);
    StopEffect(chargeEffect_2);
    Hide(axeZone);
}

}  // namespace vm
