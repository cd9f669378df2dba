#pragma once
// NavMeshAgent: moves its object over the navigation mesh towards a destination.
//
// The agent lives in the NavSystem's crowd while it is enabled and its object is active;
// disabling it removes it from the crowd (and frees its slot). On a disabled agent, or before
// a mesh exists, SetDestination returns false and speed changes are only remembered: both are
// harmless. Each physics step the crowd moves the agent and the agent writes its object's
// position (y = 0) and, with updateRotation, turns it to face where it goes. Setting the
// object's position teleports the agent.
//
// DetourCrowd has no arrival state: the agent counts as arrived once the path left to its
// destination is no longer than stoppingDistance (at least 0.05); it then drops its move
// target and stops. A destination behind a closed gate is approached as far as the gate.
// An agent carries a kinematic Rigidbody (added if missing) so its colliders raise triggers.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace vm {

class NavSystem;

class NavMeshAgent : public Component {
  public:
    float radius = 0.4f;
    float height = 2.0f;
    float acceleration = 50.0f;  // m/s^2; high, so agents stop where they should
    float stoppingDistance = 0.0f;
    bool updateRotation = true;

    // Plans a path to the nearest mesh point of `destination`. False when the agent is
    // disabled, there is no mesh or the point is off the mesh.
    bool SetDestination(const Vec3& destination);
    // Drops the destination and stops.
    void ResetPath();
    bool hasPath() const { return hasDestination_ && !arrived_; }
    Vec3 destination() const { return destination_; }

    // Top speed, m/s (>= 0). 0 holds the agent where it stands.
    float speed() const { return speed_; }
    void SetSpeed(float metresPerSecond);
    // Actual velocity and its length, from the last step.
    Vec3 velocity() const { return velocity_; }
    float currentSpeed() const { return glm::length(velocity_); }

    // Path length left to the destination (0 when there is none or it is reached).
    float remainingDistance() const;
    bool hasArrived() const { return hasDestination_ && arrived_; }
    // Whether the crowd holds the agent (enabled, active, mesh present).
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class NavSystem;

    NavSystem* system_ = nullptr;
    int crowdIndex_ = -1;
    float speed_ = 3.5f;
    bool hasDestination_ = false;
    bool arrived_ = false;
    bool placementReported_ = false;  // why it is not in the crowd was logged already
    Vec3 destination_{0.0f};
    Vec3 velocity_{0.0f};
    Vec3 written_{0.0f};  // where the agent last put its object
};

}  // namespace vm
