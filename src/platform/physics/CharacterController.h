#pragma once
// CharacterController: the hero's collider (an upright circle) and its mover.
//
// Move(delta) slides the object by `delta` on the floor plane, stopping at and sliding along
// solid colliders (walls, closed gate leaves, stopped traps) on the layers its own layer
// collides with; triggers never block. It moves in sub-steps no longer than half the radius,
// so a 0.2-wide wall stops it even at speed 10 with 0.02 s steps. delta.y is applied as given
// (the caller keeps the hero at y = 0). Setting the object's position teleports it as usual.
// The controller is a kinematic body for trigger events.

#include "platform/physics/Collider.h"

namespace vm {

class CharacterController : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.0f;

    // Moves by `delta` (world units), sliding along walls. Without a physics world, or while
    // disabled, the object simply moves.
    void Move(const Vec3& delta);
    // Displacement of the last Move divided by the fixed step.
    Vec3 velocity() const { return velocity_; }

    float Height() const override { return height; }

  protected:
    ShapeKind shapeKind() const override { return ShapeKind::Circle; }
    Vec2 ShapeParams() const override { return {radius, 0.0f}; }
    bool IsCharacterController() const override { return true; }

  private:
    Vec3 velocity_{0.0f};
};

}  // namespace vm
