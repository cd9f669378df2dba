#include "hazards/Spikes.h"

#include "core/ChildBinding.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace vm {

namespace {
constexpr float kRest = 3.0f;  // seconds between thrusts, on top of the thrust itself
constexpr float kReturnTime = 1.0f;
constexpr float kSunkZ = -0.5f;
constexpr float kSinkTime = 0.3f;
}  // namespace

void Spikes::Awake() {
    Obstacle::Awake();
    BindChild(gameObject(), spikes, "spikes");
}

void Spikes::Start() {
    InitTrigers();
    work = Tween::DelayedCall(timeStartDelay, [this] { StartCycle(); }).SetOwner(this);
}

void Spikes::StartCycle() {
    if (stopped_) return;
    work = Tween::Repeat(timeMove + kRest, kInfiniteLoops, [this] { Thrust(); }).SetOwner(this);
}

void Spikes::Thrust() {
    GameObject* board = spikes.Get();
    if (!board || stopped_) return;
    Ref<GameObject> b(board);
    move =
        Tween::LocalMoveAxis(b, Axis::Z, 1.0f, timeMove)
            .SetEase(Ease::InCirc)
            .OnComplete([this, b] {
                if (!stopped_)
                    move =
                        Tween::LocalMoveAxis(b, Axis::Z, 0.0f, kReturnTime).SetEase(Ease::InCirc);
            });
}

void Spikes::StopWork() {
    if (stopped_) return;
    stopped_ = true;
    move.Kill();
    work.Kill();
    GameObject* board = spikes.Get();
    if (!board) return;
    for (Collider* c : board->GetComponents<Collider>()) c->isTrigger = false;
    board->SetLayer(0);
    Tween::LocalMoveAxis(board, Axis::Z, kSunkZ, kSinkTime).SetEase(Ease::InCirc);
}

void Spikes::OnDestroy() {
    move.Kill();
    work.Kill();
}

}  // namespace vm
