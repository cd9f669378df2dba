#pragma once
// PhysicsWorld: the engine system that owns the Box2D world, its colliders and trigger events.
//
// Add one to the engine (engine.AddSystem<PhysicsWorld>()); it becomes PhysicsWorld::Current()
// and serves the Physics queries. Each physics step, after the FixedUpdate hooks:
//   1. every collider's state is synced: bodies are made or removed as colliders are enabled,
//      disabled or destroyed; kinematic and static bodies take their object's pose; layers
//      and shapes are refreshed
//   2. Box2D simulates dynamic bodies, whose objects then take the new x/z
//   3. trigger overlaps are recomputed (a pair counts only when a trigger is in it and at
//      least one side is a moving body) and compared with the previous step's
//   4. leave events, then enter events, in a fixed order, to the enabled components of both
//      objects (and of the rigidbody's object when it is an ancestor)
// Handlers may destroy objects, switch colliders or change layers: the changes count at the
// next step. See docs/physics.md.

#include "platform/engine/Engine.h"
#include "platform/physics/Physics.h"

#include <cstdint>
#include <memory>
#include <vector>

class b2World;
class b2Fixture;

namespace vm {

class Collider;

class PhysicsWorld : public EngineSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world queries go to; null when none exists.
    static PhysicsWorld* Current();

    void OnPhysicsStep(float stepSeconds) override;

    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;
    uint16_t LayerMaskFor(int layer) const { return layerMatrix_[layer & 15]; }

    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                 RaycastHit& hit, QueryTriggers triggers);
    bool RaycastBounds3D(const Vec3& origin, const Vec3& direction, float maxDistance,
                         uint32_t layerMask, RaycastHit& hit, QueryTriggers triggers) const;
    void SyncTransforms();

    // Trigger pairs currently overlapping (for tests and tools).
    std::size_t ContactCount() const { return contacts_.size(); }
    std::size_t ColliderCount() const { return colliders_.size(); }

    // ---- called by the physics components
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void ForgetContacts(const Collider& collider);
    void SyncCollider(Collider& collider);
    void MarkBodyKindsDirty() { ++kindVersion_; }
    b2World& box2d() { return *world_; }

  private:
    struct Contact {
        uint64_t key;  // (lower id << 32) | higher id
        Collider* a;   // the collider with the lower id
        Collider* b;
        bool operator<(const Contact& o) const { return key < o.key; }
    };

    void RemoveBody(Collider& collider);
    void FindTriggerPairs(std::vector<Contact>& out);
    void Dispatch(const std::vector<Contact>& exits, const std::vector<Contact>& enters);
    static void Deliver(Collider& self, Collider& other, bool enter);

    std::unique_ptr<b2World> world_;
    std::vector<Collider*> colliders_;  // registered, in registration order
    std::vector<Contact> contacts_;     // sorted by key
    std::vector<Contact> scratch_;
    std::vector<Contact> enters_, exits_;
    std::vector<Collider*> moving_;
    // Destroyed colliders (with their objects) kept alive until a step has sent their leaves.
    std::vector<std::shared_ptr<void>> keepAlive_;
    uint16_t layerMatrix_[16];
    uint32_t nextId_ = 1;
    uint32_t kindVersion_ = 1;
    uint32_t filterVersion_ = 1;
};

}  // namespace vm
