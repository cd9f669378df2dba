/*
 * Answers ray and bounds queries and forwards the static Physics calls to the current world. The
 * floor-plane ray goes through Box2D and so sees shapes as last synced, while the 3D ray walks the
 * registered colliders and computes each box from its object. Both filter through Passes and write
 * to the hit only when they return true.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/Assert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>

namespace vm {
namespace {

// Longest ray handed to Box2D (an "infinite" ray is clipped to this).
constexpr float kMaxRayLength = 10000.0f;

// An object being destroyed is skipped even if its body is still in the world. The mask is shifted
// so that the layer's bit lands in bit 0: mask 64 with layer 6 gives 1.
bool Passes(const Collider& c, uint32_t layerMask, QueryTriggers triggers) {
    if (!c.IsActiveAndEnabled() || c.gameObject().IsDestroying()) return false;
    if (c.isTrigger && triggers == QueryTriggers::Ignore) return false;
    return (layerMask >> c.gameObject().layer()) & 1u;
}

// Box2D reports fixtures in no fixed order. Returning the fraction shortens the ray to that hit,
// so the last one accepted is the closest.
struct ClosestRay final : b2RayCastCallback {
    uint32_t mask = 0;
    QueryTriggers triggers = QueryTriggers::Ignore;
    Collider* best = nullptr;
    b2Vec2 point, normal;
    float fraction = 1.0f;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& p, const b2Vec2& n, float f) override {
        auto* c = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
        if (!Passes(*c, mask, triggers)) return -1.0f;  // ignore, go on
        best = c;
        point = p;
        normal = n;
        fraction = f;
        return f;  // look only for nearer ones
    }
};

}  // namespace

GameObject* RaycastHit::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           uint32_t layerMask, RaycastHit& hit, QueryTriggers triggers) {
    const Vec2 flat(direction.x, direction.z);
    const float flatLength = glm::length(flat);
    const float distance = std::min(maxDistance, kMaxRayLength);
    // Box2D aborts on a ray of zero length.
    if (!(flatLength > 1e-6f) || !(distance > 1e-6f)) return false;
    const Vec2 dir = flat / flatLength;
    ClosestRay ray;
    ray.mask = layerMask;
    ray.triggers = triggers;
    const b2Vec2 p1(origin.x, origin.z);
    const b2Vec2 p2(origin.x + dir.x * distance, origin.z + dir.y * distance);
    world_->RayCast(&ray, p1, p2);
    if (!ray.best) return false;
    hit.collider = ray.best;
    // The fraction is relative to the clipped length: 0.25 of a 40-unit ray is 10 units.
    hit.distance = ray.fraction * distance;
    hit.point = Vec3(ray.point.x, origin.y, ray.point.y);
    hit.normal = Vec3(ray.normal.x, 0.0f, ray.normal.y);
    return true;
}

bool PhysicsWorld::RaycastBounds3D(const Vec3& origin, const Vec3& direction, float maxDistance,
                                   uint32_t layerMask, RaycastHit& hit,
                                   QueryTriggers triggers) const {
    const float length = glm::length(direction);
    const float distance = std::min(maxDistance, kMaxRayLength);
    // The negated comparisons also turn away NaN, which a plain `<=` would let through.
    if (!(length > 1e-6f) || !(distance > 0.0f)) return false;
    const Vec3 dir = direction / length;
    Collider* best = nullptr;
    float bestDistance = distance;
    Bounds bestBounds;
    for (Collider* c : colliders_) {
        // Disabled colliders stay in the list without a body, so they are skipped here.
        if (!c->body_ || !Passes(*c, layerMask, triggers)) continue;
        const Bounds b = c->bounds();
        // Each hit shortens the ray for the boxes that follow. The strict comparison lets the
        // earlier registered collider win a tie, and `!best` lets a first hit at exactly the full
        // distance count.
        if (auto t = b.IntersectRay(origin, dir, bestDistance); t && (!best || *t < bestDistance)) {
            best = c;
            bestDistance = *t;
            bestBounds = b;
        }
    }
    if (!best) return false;
    hit.collider = best;
    hit.distance = bestDistance;
    hit.point = origin + dir * bestDistance;
    // The face the ray came in through: the one the point lies closest to.
    const Vec3 rel = (hit.point - bestBounds.center) / glm::max(bestBounds.extents, Vec3(1e-6f));
    int axis = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(rel[i]) > std::fabs(rel[axis])) axis = i;
    hit.normal = Vec3(0.0f);
    hit.normal[axis] = rel[axis] >= 0.0f ? 1.0f : -1.0f;
    return true;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                      uint32_t layerMask, RaycastHit& hit, QueryTriggers triggers) {
    auto* world = PhysicsWorld::Current();
    return world && world->Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

bool Physics::RaycastBounds3D(const Vec3& origin, const Vec3& direction, float maxDistance,
                              uint32_t layerMask, RaycastHit& hit, QueryTriggers triggers) {
    auto* world = PhysicsWorld::Current();
    return world &&
           world->RaycastBounds3D(origin, direction, maxDistance, layerMask, hit, triggers);
}

void Physics::SetLayerCollision(int a, int b, bool collide) {
    auto* world = PhysicsWorld::Current();
    VM_CHECK_RETURN(world, , "SetLayerCollision: there is no physics world");
    world->SetLayerCollision(a, b, collide);
}

bool Physics::GetLayerCollision(int a, int b) {
    auto* world = PhysicsWorld::Current();
    // Without a world the answer matches the default matrix, in which every pair collides.
    return world ? world->GetLayerCollision(a, b) : true;
}

std::optional<Bounds> Physics::GetWorldBounds(const GameObject& object) {
    // Starts empty rather than as a default Bounds, which would pull the world origin into the
    // result.
    std::optional<Bounds> out;
    for (const Collider* c : object.GetComponentsInChildren<Collider>(true)) {
        const Bounds b = c->bounds();
        if (out)
            out->Encapsulate(b);
        else
            out = b;
    }
    return out;
}

void Physics::SyncTransforms() {
    if (auto* world = PhysicsWorld::Current()) world->SyncTransforms();
}

}  // namespace vm
