/*
 * Works out a collider's world box and the kind of body it needs, and ties its component life to
 * the physics world. The first OnEnable with a world present registers it; after that, enabling
 * and disabling only sync, which adds or removes the Box2D body while the registration lasts until
 * OnDestroy.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeMath.h"

#include <cmath>

namespace vm {

Bounds Collider::bounds() const {
    const GameObject& object = gameObject();
    const ShapePose pose = ShapePoseOf(object);
    const Vec3 mid = object.TransformPoint(center);
    const Vec2 p = ShapeParams();
    float ex = 0.0f, ez = 0.0f;
    if (shapeKind() == ShapeKind::Box) {
        const float hx = std::max(p.x * pose.scale.x, kMinShapeSize);
        const float hz = std::max(p.y * pose.scale.z, kMinShapeSize);
        // Projects the turned rectangle onto the world axes: half sizes 2 and 1 turned by 90
        // degrees give ex = 1 and ez = 2.
        const float c = std::fabs(std::cos(pose.angle)), s = std::fabs(std::sin(pose.angle));
        ex = c * hx + s * hz;
        ez = s * hx + c * hz;
    } else {
        ex = ez = std::max(p.x * std::max(pose.scale.x, pose.scale.z), kMinShapeSize);
    }
    return Bounds{mid, Vec3(ex, std::fabs(Height()) * pose.scale.y * 0.5f, ez)};
}

void Collider::ForgetContacts() {
    if (world_) world_->ForgetContacts(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return IsCharacterController() ? nullptr : gameObject().GetComponentInParent<Rigidbody>();
}

BodyKind Collider::bodyKind() const {
    return KindWith(attachedRigidbody());
}

BodyKind Collider::KindWith(const Rigidbody* rb) const {
    if (IsCharacterController()) return BodyKind::Kinematic;
    if (!rb) return BodyKind::Static;
    // Only a collider on the rigidbody's own object is simulated. One on a child object follows
    // its parent's transform, so it is kinematic.
    return &rb->gameObject() == &gameObject() && !rb->isKinematic ? BodyKind::Dynamic
                                                                  : BodyKind::Kinematic;
}

void Collider::OnEnable() {
    if (!world_)
        if (auto* world = PhysicsWorld::Current()) world->Register(*this);
    if (world_) world_->SyncCollider(*this);  // queries see it at once
}

void Collider::OnDisable() {
    if (world_) world_->SyncCollider(*this);  // removes the body; the leave comes next step
}

void Collider::OnDestroy() {
    if (world_) world_->Unregister(*this);
}

}  // namespace vm
