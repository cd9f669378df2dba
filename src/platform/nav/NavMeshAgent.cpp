/*
 * Passes a component's lifecycle events and movement requests to the navigation system.
 * NavSystem::Attach sets system_ and Detach clears it, so a null pointer means the agent is
 * unregistered and requests fall through harmlessly.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/engine/GameObject.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace vm {

void NavMeshAgent::Awake() {
    // Agents are moving bodies for trigger events.
    if (!GetComponent<Rigidbody>()) gameObject().AddComponent<Rigidbody>().isKinematic = true;
}

void NavMeshAgent::OnEnable() {
    if (auto* system = NavSystem::Current()) system->Attach(*this);
}

void NavMeshAgent::OnDisable() {
    if (system_) system_->Detach(*this);
}

void NavMeshAgent::OnDestroy() {
    // Detach nulls system_, so after OnDisable has run this does nothing.
    if (system_) system_->Detach(*this);
}

bool NavMeshAgent::SetDestination(const Vec3& destination) {
    if (!system_ || !IsActiveAndEnabled()) return false;
    return system_->RequestDestination(*this, destination);
}

void NavMeshAgent::ResetPath() {
    if (system_) system_->ResetPath(*this);
}

void NavMeshAgent::SetSpeed(float metresPerSecond) {
    // Kept even while detached, because AddToCrowd reads speed_ when the agent joins.
    speed_ = std::max(0.0f, metresPerSecond);
    if (system_) system_->ApplyParameters(*this);
}

float NavMeshAgent::remainingDistance() const {
    return system_ ? system_->RemainingDistance(*this) : 0.0f;
}

}  // namespace vm
