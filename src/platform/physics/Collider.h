#pragma once
// Colliders: the shapes physics sees on the floor plane.
//
// The dungeon is played on the ground, so shapes live in 2D: world X and Z (Y is only used for
// bounds and camera rays). A box is a rotated rectangle, spheres and capsules are circles.
// Sizes are in the object's local space and follow its world scale (x and z; y for heights).
//
// A collider is solid or a trigger (`isTrigger`), is on its object's physics layer
// (GameObject::layer(), 0..15) and takes part while it is enabled and its object is active.
// Its body is static unless a Rigidbody sits on its object or an ancestor, or it is a
// CharacterController (see Rigidbody.h and docs/physics.md for the trigger rule).
// Fields may be changed at any time; the next physics step (or Physics::SyncTransforms)
// picks the change up.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/Bounds.h"

#include <cstdint>

class b2Body;
class b2Fixture;

namespace vm {

class PhysicsWorld;
class Rigidbody;

enum class BodyKind : uint8_t { Static, Kinematic, Dynamic };

class Collider : public Component {
  public:
    bool isTrigger = false;
    Vec3 center{0.0f};  // offset from the object's origin, local space

    // Vertical size of the shape (local units) for 3D bounds and camera rays.
    virtual float Height() const = 0;

    // World-space box around the shape (x/z from the footprint, y from center.y and Height()).
    Bounds bounds() const;

    // Forgets every overlap this collider is in without leave events, so the next physics step
    // reports an enter for whatever still overlaps it (a trigger set up around something that
    // was already inside).
    void ForgetContacts();

    // The Rigidbody that moves this collider (on its object or an ancestor), or null.
    Rigidbody* attachedRigidbody() const;
    // Static, or moved by a body (rigidbody, character controller, navigation agent).
    BodyKind bodyKind() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    enum class ShapeKind : uint8_t { Box, Circle };
    virtual ShapeKind shapeKind() const = 0;
    // Box: half size (x, z) in local units. Circle: radius in local units (in .x).
    virtual Vec2 ShapeParams() const = 0;
    virtual bool IsCharacterController() const { return false; }

  private:
    // The kind of body this collider gets when `rigidbody` is the one that moves it.
    BodyKind KindWith(const Rigidbody* rigidbody) const;

    friend class PhysicsWorld;
    friend class CharacterController;

    PhysicsWorld* world_ = nullptr;  // set while registered
    uint32_t id_ = 0;
    b2Body* body_ = nullptr;  // null while disabled
    b2Fixture* fixture_ = nullptr;
    BodyKind kind_ = BodyKind::Static;
    Rigidbody* rigidbody_ = nullptr;  // resolved at sync
    GameObject* parent_ = nullptr;    // the parent it was resolved under
    uint32_t kindVersion_ = 0;
    uint32_t filterVersion_ = 0;
    int layer_ = -1;
    // What the fixture was built from; a difference rebuilds it.
    struct ShapeKey {
        ShapeKind kind;
        bool trigger;
        Vec2 params, offset;
        Vec3 scale;
        bool operator==(const ShapeKey&) const = default;
    } shapeKey_{};
    Vec3 syncedPose_{0.0f};  // x, z, angle last given to the body
    // The object's pose and world scale as of its transform version poseVersion_ (0: never):
    // a collider whose object did not move is not re-posed.
    float poseX_ = 0.0f, poseZ_ = 0.0f, poseAngle_ = 0.0f;
    Vec3 poseScale_{1.0f};
    Vec3 poseScaleKey_{1.0f};  // the scale rounded for the shape key
    uint32_t poseVersion_ = 0;
};

class BoxCollider : public Collider {
  public:
    Vec3 size{1.0f};  // local units; y is the height
    float Height() const override { return size.y; }

  protected:
    ShapeKind shapeKind() const override { return ShapeKind::Box; }
    Vec2 ShapeParams() const override { return {size.x * 0.5f, size.z * 0.5f}; }
};

// A sphere on the floor plane: a circle; its height is its diameter.
class SphereCollider : public Collider {
  public:
    float radius = 0.5f;
    float Height() const override { return radius * 2.0f; }

  protected:
    ShapeKind shapeKind() const override { return ShapeKind::Circle; }
    Vec2 ShapeParams() const override { return {radius, 0.0f}; }
};

// An upright capsule: a circle of `radius` with a vertical extent of `height`.
class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.0f;
    float Height() const override { return height; }

  protected:
    ShapeKind shapeKind() const override { return ShapeKind::Circle; }
    Vec2 ShapeParams() const override { return {radius, 0.0f}; }
};

}  // namespace vm
