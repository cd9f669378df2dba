/*
 * Opens a gate once, for physics, for the eye and for navigation.
 */
#include "dungeon/Gate.h"

#include "platform/engine/GameObject.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "services/AudioManager.h"

namespace vm {

void Gate::OpenGate() {
    if (isOpen) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::DoorOpen);
    isOpen = true;
    // The colliders go off at once, so the passage is free while the leaves are still swinging.
    for (const Ref<GameObject>& leaf : {gateR, gateL})
        if (GameObject* o = leaf.Get())
            for (Collider* c : o->GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
    if (gateR) Tween::RotateBy(gateR, {0, 90, 0}, 1.0f).SetEase(Ease::OutBack);
    if (gateL) Tween::RotateBy(gateL, {0, -90, 0}, 1.0f).SetEase(Ease::OutBack);
    // A gate with no navigation entry keeps -1 and skips this step.
    if (NavSystem* nav = NavSystem::Current(); nav && navGate >= 0 && nav->navMesh())
        nav->SetGateOpen(navGate, true);
}

}  // namespace vm
