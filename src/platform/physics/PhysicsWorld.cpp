/*
 * Keeps a Box2D world in line with the colliders and turns overlaps into enter and leave calls.
 * Each physics step syncs the registered colliders, simulates if some body is dynamic, copies the
 * results back to the objects, then gathers the trigger pairs and compares them with those of the
 * step before. SyncCollider builds the bodies and fixtures and, guided by cached keys and version
 * counters, redoes only what changed. The pair lists must stay sorted, because the comparison
 * relies on it.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/Assert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeMath.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace vm {
namespace {

// Set by the constructor and cleared by the destructor; colliders being enabled and the static
// Physics calls find the world through it.
PhysicsWorld* gCurrent = nullptr;

Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// The lower id goes in the high half, so the order of the arguments does not matter: 7 and 3 give
// the same key as 3 and 7.
uint64_t PairKey(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
}

bool InvolvesCollider(uint64_t key, uint32_t id) {
    return uint32_t(key >> 32) == id || uint32_t(key) == id;
}

}  // namespace

// There is no gravity because the simulated plane is the floor, with Box2D's y standing for world
// z.
PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    VM_ASSERT(gCurrent == nullptr);  // one physics world at a time
    gCurrent = this;
    std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), uint16_t(0xFFFF));
}

PhysicsWorld::~PhysicsWorld() {
    // The bodies die with the Box2D world; colliders that outlive us become inert.
    for (Collider* c : colliders_) {
        // With world_ cleared, a later OnDisable or OnDestroy does not call into the dead world.
        c->world_ = nullptr;
        c->body_ = nullptr;
        c->fixture_ = nullptr;
    }
    if (gCurrent == this) gCurrent = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    return gCurrent;
}

// ---- layers

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    VM_CHECK_RETURN(a >= 0 && a < 16 && b >= 0 && b < 16, ,
                    "SetLayerCollision: layers {} and {} must be within 0..15", a, b);
    // Both rows are written to keep the matrix symmetric; FindTriggerPairs reads only one of them.
    const auto bitA = uint16_t(1u << a), bitB = uint16_t(1u << b);
    if (collide) {
        layerMatrix_[a] |= bitB;
        layerMatrix_[b] |= bitA;
    } else {
        layerMatrix_[a] &= uint16_t(~bitB);
        layerMatrix_[b] &= uint16_t(~bitA);
    }
    // Marks the fixtures' filters as stale. Box2D gets the new ones at each collider's next sync,
    // while GetLayerCollision and FindTriggerPairs read the matrix directly.
    ++filterVersion_;
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    if (a < 0 || a >= 16 || b < 0 || b >= 16) return false;
    return (layerMatrix_[a] >> b) & 1u;
}

// ---- colliders

void PhysicsWorld::Register(Collider& collider) {
    if (collider.world_ == this) return;
    collider.world_ = this;
    // A fresh id for each registration keeps a collider that comes back from matching pairs
    // recorded under its old id.
    collider.id_ = nextId_++;
    collider.kindVersion_ = 0;
    colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.world_ != this) return;
    RemoveBody(collider);
    std::erase(colliders_, &collider);
    collider.world_ = nullptr;
    collider.rigidbody_ = nullptr;
    // A pair it is still in reports its leave at the next step; keep the collider and its
    // object chain readable until then.
    const bool inContact = std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) {
        return c.a == &collider || c.b == &collider;
    });
    if (!inContact) return;
    keepAlive_.push_back(collider.SharedFromThis());
    for (GameObject* o = &collider.gameObject(); o; o = o->parent())
        keepAlive_.push_back(o->SharedFromThis());
}

void PhysicsWorld::ForgetContacts(const Collider& collider) {
    // Erasing leaves the remaining contacts in order, as the set differences in OnPhysicsStep
    // need.
    std::erase_if(contacts_,
                  [&](const Contact& c) { return InvolvesCollider(c.key, collider.id_); });
}

void PhysicsWorld::RemoveBody(Collider& collider) {
    if (!collider.body_) return;
    // Destroying the body frees its fixture too, so both pointers have to be cleared.
    world_->DestroyBody(collider.body_);
    collider.body_ = nullptr;
    collider.fixture_ = nullptr;
}

void PhysicsWorld::SyncCollider(Collider& c) {
    GameObject& object = c.gameObject();
    // A collider that takes no part loses its body but stays registered, so a later sync can build
    // it again.
    if (!c.enabled() || c.IsDestroyed() || !object.activeInHierarchy() || object.IsDestroying()) {
        RemoveBody(c);
        return;
    }
    // Finding the rigidbody means climbing the hierarchy, so the result is cached until
    // kindVersion_ or the direct parent changes.
    if (c.kindVersion_ != kindVersion_ || c.parent_ != object.parent()) {
        c.kindVersion_ = kindVersion_;
        c.parent_ = object.parent();
        c.rigidbody_ =
            c.IsCharacterController() ? nullptr : object.GetComponentInParent<Rigidbody>();
    }
    const BodyKind kind = c.KindWith(c.rigidbody_);
    // A change of kind starts over with a new body; since this clears fixture_ too, the fixture
    // and filter are also redone below.
    if (c.body_ && c.kind_ != kind) RemoveBody(c);

    object.LocalToWorld();  // brings the transform version up to date
    if (c.poseVersion_ != object.transformVersion()) {
        const ShapePose fresh = ShapePoseOf(object);
        c.poseX_ = fresh.x;
        c.poseZ_ = fresh.z;
        c.poseAngle_ = fresh.angle;
        c.poseScale_ = fresh.scale;
        // Rounded: a turning object's matrix gives scales that wobble in the last bits, which
        // must not rebuild its fixture every step.
        c.poseScaleKey_ = glm::round(fresh.scale * 1e4f) * 1e-4f;
        c.poseVersion_ = object.transformVersion();
    }
    const ShapePose pose{c.poseX_, c.poseZ_, c.poseAngle_, c.poseScale_};
    // The key only decides whether to rebuild: 1.00003 rounds to 1.0 and leaves the fixture alone.
    // The shape itself is built from the exact scale.
    const Vec3 scaleKey = c.poseScaleKey_;
    const Collider::ShapeKey key{c.shapeKind(), c.isTrigger, c.ShapeParams(),
                                 Vec2(c.center.x, c.center.z), scaleKey};
    if (!c.body_) {
        b2BodyDef def;
        def.type = kind == BodyKind::Static      ? b2_staticBody
                   : kind == BodyKind::Kinematic ? b2_kinematicBody
                                                 : b2_dynamicBody;
        def.position.Set(pose.x, pose.z);
        def.angle = pose.angle;
        // Rotation belongs to the object. The simulation never turns a body, which is why
        // OnPhysicsStep copies back only position and velocity.
        def.fixedRotation = true;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.body_ = world_->CreateBody(&def);
        c.kind_ = kind;
        c.syncedPose_ = {pose.x, pose.z, pose.angle};
    } else if (c.syncedPose_ != Vec3(pose.x, pose.z, pose.angle)) {
        c.body_->SetTransform(b2Vec2(pose.x, pose.z), pose.angle);
        c.syncedPose_ = {pose.x, pose.z, pose.angle};
    }
    if (!c.fixture_ || !(key == c.shapeKey_)) {
        if (c.fixture_) c.body_->DestroyFixture(c.fixture_);
        ScaledShape shape(key.kind == Collider::ShapeKind::Box, key.params, key.offset, pose.scale);
        b2FixtureDef def;
        def.shape = shape.get();
        def.isSensor = c.isTrigger;
        def.friction = 0.0f;
        def.density = 1.0f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        // Box2D clones the shape, so the local `shape` may go out of scope after this.
        c.fixture_ = c.body_->CreateFixture(&def);
        c.shapeKey_ = key;
        // A new fixture has Box2D's default filter; resetting the version makes the block below
        // apply the layer's own, provided the world's filterVersion_ is not 0.
        c.filterVersion_ = 0;
        if (kind == BodyKind::Dynamic) {
            // Replaces the mass Box2D derived from the density. The floor of 0.001 keeps it
            // positive, and zero inertia suits a body that cannot rotate.
            b2MassData mass{std::max(c.rigidbody_->mass, 0.001f), b2Vec2(0.0f, 0.0f), 0.0f};
            c.body_->SetMassData(&mass);
        }
    }
    if (c.layer_ != object.layer() || c.filterVersion_ != filterVersion_) {
        c.layer_ = object.layer();
        c.filterVersion_ = filterVersion_;
        b2Filter filter;
        // Layer 6 gives category bit 64. Box2D lets two fixtures touch only if each one's mask
        // holds the other's category.
        filter.categoryBits = uint16_t(1u << c.layer_);
        filter.maskBits = layerMatrix_[c.layer_];
        c.fixture_->SetFilterData(filter);
    }
}

void PhysicsWorld::SyncTransforms() {
    for (std::size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
}

// ---- the step

void PhysicsWorld::OnPhysicsStep(float stepSeconds) {
    // Colliders destroyed before this step stay readable until their leaves are sent.
    std::vector<std::shared_ptr<void>> released;
    // Swapped out rather than cleared at the end: what handlers add to keepAlive_ during this
    // step's Dispatch must last until the next step, while `released` dies when this function
    // returns.
    released.swap(keepAlive_);

    moving_.clear();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        SyncCollider(c);
        if (c.body_ && c.kind_ != BodyKind::Static) moving_.push_back(&c);
    }
    bool anyDynamic = false;
    for (Collider* c : moving_) {
        if (c->kind_ != BodyKind::Dynamic) continue;
        anyDynamic = true;
        // The rigidbody's velocity goes into the body before the step and comes back after it, so
        // changes made by game code count in this step.
        const Vec3 v = c->rigidbody_->velocity_;
        c->body_->SetLinearVelocity(b2Vec2(v.x, v.z));
        c->body_->SetLinearDamping(c->rigidbody_->linearDamping);
    }
    if (anyDynamic) {
        world_->Step(stepSeconds, 8, 3);
    } else {
        // Nothing to simulate, but the broad phase's buffer of moved proxies must still be
        // drained (a Step does that), or it grows with every kinematic move. The world is
        // ours and not const; the accessor merely is.
        const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
    }
    for (Collider* c : moving_) {
        if (c->kind_ != BodyKind::Dynamic) continue;
        const b2Vec2 p = c->body_->GetPosition();
        const b2Vec2 v = c->body_->GetLinearVelocity();
        GameObject& o = c->gameObject();
        // The simulation knows only the plane, so the object keeps its own height.
        o.SetPosition(Vec3(p.x, o.position().y, p.y));
        // Records where the simulation left the body, so the next SyncCollider compares the object
        // with that and not with the pose before the step. syncedPose_.y holds world z.
        c->syncedPose_.x = p.x;
        c->syncedPose_.y = p.y;
        c->rigidbody_->velocity_ = Vec3(v.x, 0.0f, v.y);
    }

    scratch_.clear();
    FindTriggerPairs(scratch_);
    // set_difference needs both lists in the same order; contacts_ is the sorted list of the last
    // step. If that held pairs A and B and this one holds B and C, A is a leave and C an enter.
    std::sort(scratch_.begin(), scratch_.end());
    exits_.clear();
    enters_.clear();
    std::set_difference(contacts_.begin(), contacts_.end(), scratch_.begin(), scratch_.end(),
                        std::back_inserter(exits_));
    std::set_difference(scratch_.begin(), scratch_.end(), contacts_.begin(), contacts_.end(),
                        std::back_inserter(enters_));
    // Swapped before Dispatch, so a handler that calls ForgetContacts edits the current list and a
    // pair still overlapping is reported as an enter at the next step.
    contacts_.swap(scratch_);
    if (!exits_.empty() || !enters_.empty()) Dispatch(exits_, enters_);
}

namespace {

struct PairQuery final : b2QueryCallback {
    Collider* self = nullptr;
    const b2Fixture* selfFixture = nullptr;
    const uint16_t* matrix = nullptr;
    std::vector<b2Fixture*>* found = nullptr;
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture != selfFixture) found->push_back(fixture);
        return true;
    }
};

}  // namespace

// Only moving colliders start a search, so two static ones never form a pair, even if one is a
// trigger.
void PhysicsWorld::FindTriggerPairs(std::vector<Contact>& out) {
    // Kept between calls to reuse its memory, hence the clear for each collider.
    static thread_local std::vector<b2Fixture*> found;
    PairQuery query;
    query.found = &found;
    for (Collider* a : moving_) {
        found.clear();
        query.self = a;
        query.selfFixture = a->fixture_;
        // The box query yields mere candidates; b2TestOverlap below checks the real shapes.
        world_->QueryAABB(&query, a->fixture_->GetAABB(0));
        const b2Transform& xfA = a->body_->GetTransform();
        for (b2Fixture* fb : found) {
            Collider* b = ColliderOf(fb);
            if (!a->isTrigger && !b->isTrigger) continue;
            // A pair of moving bodies is found from both sides; count it from the lower id.
            if (b->kind_ != BodyKind::Static && b->id_ < a->id_) continue;
            if (!((layerMatrix_[a->layer_] >> b->layer_) & 1u)) continue;
            if (!b2TestOverlap(a->fixture_->GetShape(), 0, fb->GetShape(), 0, xfA,
                               fb->GetBody()->GetTransform()))
                continue;
            const bool aLower = a->id_ < b->id_;
            // Stored lower id first, like the key, so a pair looks the same at every step
            // whichever side found it.
            out.push_back({PairKey(a->id_, b->id_), aLower ? a : b, aLower ? b : a});
        }
    }
}

void PhysicsWorld::Dispatch(const std::vector<Contact>& exits, const std::vector<Contact>& enters) {
    // Copies: handlers may forget contacts or destroy colliders while we go.
    const std::vector<Contact> leaving = exits, entering = enters;
    // All leaves go out before the first enter, and each pair is told to both of its colliders.
    for (const Contact& c : leaving) {
        Deliver(*c.a, *c.b, false);
        Deliver(*c.b, *c.a, false);
    }
    for (const Contact& c : entering) {
        Deliver(*c.a, *c.b, true);
        Deliver(*c.b, *c.a, true);
    }
}

// Calls the components on the collider's own object first, then those on the object of its
// rigidbody if that is a different one, so a body hears about the triggers of its child colliders.
void PhysicsWorld::Deliver(Collider& self, Collider& other, bool enter) {
    auto send = [&](GameObject& object) {
        const auto components = object.components();  // handlers may add components
        for (const auto& component : components) {
            // Checked again before each component, because the handler just called may have
            // disabled the collider or begun destroying the object.
            if (!self.IsActiveAndEnabled() || object.IsDestroying()) return;
            if (!component->IsActiveAndEnabled()) continue;
            if (enter)
                component->OnTriggerEnter(other);
            else
                component->OnTriggerExit(other);
        }
    };
    // A collider disabled since the last step hears no leave itself, but the other side of the
    // pair still gets its own call.
    if (!self.IsActiveAndEnabled() || self.gameObject().IsDestroying()) return;
    GameObject& own = self.gameObject();
    Rigidbody* rb = self.rigidbody_;
    send(own);
    if (rb && !rb->IsDestroyed() && &rb->gameObject() != &own) send(rb->gameObject());
}

}  // namespace vm
