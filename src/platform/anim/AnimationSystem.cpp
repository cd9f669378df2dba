#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"

namespace vm {

void AnimationSystem::OnAnimation(float gameDelta) {
    if (gameDelta <= 0.0f) return;
    // Destruction is deferred to the end of the frame, so the snapshot's pointers stay valid
    // while hooks destroy objects; destroyed ones are skipped.
    snapshot_ = Animator::All();
    for (Animator* a : snapshot_) {
        if (a->IsDestroyed() || a->gameObject().IsDestroying() || !a->IsActiveAndEnabled())
            continue;
        a->Advance(gameDelta);
    }
}

}  // namespace vm
