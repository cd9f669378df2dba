#pragma once
// Rigidbody: makes the colliders of its object (and its descendants) a moving body.
//
// Kinematic (isKinematic = true): moved by transforms and tweens; each physics step copies the
// object's pose to the body. Traps, projectiles, gates and navigation agents are kinematic.
// Dynamic (isKinematic = false): simulated on the floor plane (no gravity, rotation frozen);
// it is pushed out of solid colliders and its object's x/z follow the simulation. Only the
// colliders on the rigidbody's own object are simulated; child colliders follow as kinematic.
// Every moving body counts for trigger events (docs/physics.md).

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace vm {

class Rigidbody : public Component {
  public:
    bool isKinematic = false;
    float mass = 1.0f;  // kg, dynamic bodies
    float linearDamping = 0.0f;

    // Velocity on the floor plane (y is ignored), metres per second. Dynamic bodies only.
    Vec3 velocity() const { return velocity_; }
    void SetVelocity(const Vec3& v) { velocity_ = {v.x, 0.0f, v.z}; }

    void Awake() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    Vec3 velocity_{0.0f};
};

}  // namespace vm
