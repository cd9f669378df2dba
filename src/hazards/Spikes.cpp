/*
 * Thrusts a spike board up and down and keeps its colliders enabled only while it is high enough
 * to harm. Start waits timeStartDelay, StartCycle then repeats Thrust, and Update matches the
 * colliders to the board's height. work holds the delay or the repeat and move the current motion,
 * so StopWork and OnDestroy can end both.
 */
#include "hazards/Spikes.h"

#include "core/ChildBinding.h"
#include "core/PhysicsLayers.h"
#include "hazards/DeathTrigger.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace vm {

namespace {
constexpr float kRest = 3.0f;  // seconds between thrusts, on top of the thrust itself
constexpr float kReturnTime = 1.0f;
constexpr float kSinkTime = 0.3f;
}  // namespace

void Spikes::Awake() {
    Obstacle::Awake();
    BindChild(gameObject(), spikes, "spikes");
}

void Spikes::Start() {
    InitTrigers();
    ArmTriggers();
    work = Tween::DelayedCall(timeStartDelay, [this] { StartCycle(); }).SetOwner(this);
}

void Spikes::Update() {
    ArmTriggers();
}

bool Spikes::IsRaised() const {
    const GameObject* board = spikes.Get();
    return !stopped_ && board && board->localPosition().z > kHarmfulZ;
}

void Spikes::ArmTriggers() {
    // After a stop the colliders keep the state StopWork gave them.
    if (stopped_) return;
    const bool raised = IsRaised();
    for (const Ref<DeathTrigger>& t : deathTriggers)
        if (DeathTrigger* trigger = t.Get())
            for (Collider* c : trigger->gameObject().GetComponents<Collider>())
                if (c->enabled() != raised) c->SetEnabled(raised);
}

void Spikes::StartCycle() {
    if (stopped_) return;
    // The 1 s return falls within the 3 s rest. With timeMove 0.5, thrusts come 3.5 s apart, the
    // board is down again after 1.5 s and stays down for 2 s.
    work = Tween::Repeat(timeMove + kRest, kInfiniteLoops, [this] { Thrust(); }).SetOwner(this);
}

void Spikes::Thrust() {
    GameObject* board = spikes.Get();
    if (!board || stopped_) return;
    Ref<GameObject> b(board);
    move =
        Tween::LocalMoveAxis(b, Axis::Z, kRaisedZ, timeMove)
            .SetEase(Ease::InCirc)
            .OnComplete([this, b] {
                // The return replaces the finished rise in move, so killing move stops whichever
                // is running.
                if (!stopped_)
                    move =
                        Tween::LocalMoveAxis(b, Axis::Z, 0.0f, kReturnTime).SetEase(Ease::InCirc);
            });
}

void Spikes::StopWork() {
    if (stopped_) return;
    stopped_ = true;
    // Ended before the sink below, or a running thrust would pull the board along the same axis.
    move.Kill();
    work.Kill();
    GameObject* board = spikes.Get();
    if (!board) return;
    // The harmful colliders sit on the board or below it (the template's deathTrigger).
    for (Collider* c : board->GetComponentsInChildren<Collider>(true)) {
        c->isTrigger = false;
        c->gameObject().SetLayer(kWallLayer);
        c->SetEnabled(false);  // sunk below the floor: out of the floor plane
    }
    board->SetLayer(kWallLayer);
    Tween::LocalMoveAxis(board, Axis::Z, kSunkZ, kSinkTime).SetEase(Ease::InCirc);
}

void Spikes::OnDestroy() {
    move.Kill();
    work.Kill();
}

}  // namespace vm
