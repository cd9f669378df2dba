/*
 * Steps particle effects from a copy of ParticleEffect::All(), so that a change to that list
 * during a step cannot upset the loop.
 */
#include "platform/effects/EffectsSystem.h"

#include "platform/effects/ParticleEffect.h"
#include "platform/engine/GameObject.h"

namespace vm {

void EffectsSystem::OnAnimation(float gameDelta) {
    if (gameDelta <= 0.0f) return;
    snapshot_ = ParticleEffect::All();
    for (ParticleEffect* e : snapshot_)
        if (!e->IsDestroyed() && !e->gameObject().IsDestroying() && e->IsActiveAndEnabled())
            e->Simulate(gameDelta);
}

}  // namespace vm
