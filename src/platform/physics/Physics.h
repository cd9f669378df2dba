#pragma once
// Physics: the queries and settings game code uses, on the current PhysicsWorld.
// Without a PhysicsWorld every query reports no hit.
//
// Layer masks are bit sets of physics layers (bit n = layer n, 0..15): mask 64 is layer 6.

#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"  // kAllLayers
#include "platform/engine/Math.h"
#include "platform/physics/Bounds.h"

#include <cstdint>
#include <optional>

namespace vm {

class Collider;

// Whether queries see trigger colliders.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Vec3 point{0.0f};   // where the ray meets the collider
    Vec3 normal{0.0f};  // surface normal there (on the floor plane for Raycast)
    float distance = 0.0f;
    Collider* collider = nullptr;  // valid until the end of the frame
    GameObject* gameObject() const;
};

class Physics {
  public:
    // Closest collider that a ray on the floor plane meets. The ray goes from origin.x/z along
    // direction.x/z (normalised; its y is dropped) for maxDistance units measured on the plane;
    // hit.point keeps origin.y. Only colliders on `layerMask` count, triggers only when asked.
    // A collider the ray starts inside is not reported (a door's ray from inside its own
    // volume finds the facing door). A ray with no length on the plane reports nothing.
    [[nodiscard]] static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      uint32_t layerMask, RaycastHit& hit,
                                      QueryTriggers triggers = QueryTriggers::Ignore);

    // Closest collider whose 3D bounds (Collider::bounds()) a ray in space meets: for rays
    // from the camera (a world-space button's collider). Same rules for masks, triggers and
    // starting inside as Raycast; distances along the normalised 3D direction.
    [[nodiscard]] static bool RaycastBounds3D(const Vec3& origin, const Vec3& direction,
                                              float maxDistance, uint32_t layerMask,
                                              RaycastHit& hit,
                                              QueryTriggers triggers = QueryTriggers::Ignore);

    // Layer collision matrix: whether colliders on layers a and b touch at all (contacts,
    // triggers, the character controller). Every pair collides by default.
    static void SetLayerCollision(int a, int b, bool collide);
    static bool GetLayerCollision(int a, int b);

    // World bounds around every collider of the object and its descendants (enabled or not),
    // or nothing when it has none.
    [[nodiscard]] static std::optional<Bounds> GetWorldBounds(const GameObject& object);

    // Copies every transform to its body now, instead of at the next physics step.
    static void SyncTransforms();
};

}  // namespace vm
