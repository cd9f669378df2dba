/*
 * Moves an upright circle over the floor plane against the shapes Box2D holds, without running a
 * simulation step. Move gathers the fixtures near the whole path once, then advances in short
 * sub-steps, asking Penetration after each one how far to push the circle out of each shape. A
 * push acts along the surface normal, so it cancels only the motion into a wall and the rest
 * becomes sliding. Shapes are tested where their bodies were last synced, and the controller's own
 * body follows at its next sync.
 */
#include "platform/physics/CharacterController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>
#include <limits>
#include <vector>

namespace vm {
namespace {

struct Blockers final : b2QueryCallback {
    const Collider* self = nullptr;
    const PhysicsWorld* world = nullptr;
    int layer = 0;
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        auto* other = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
        // Returning true keeps the query going; false would end it at the first rejected fixture.
        if (other == self || other->isTrigger || !other->IsActiveAndEnabled()) return true;
        if (&other->gameObject() == &self->gameObject()) return true;
        if (!world->GetLayerCollision(layer, other->gameObject().layer())) return true;
        found.push_back(fixture);
        return true;
    }
};

// How far `p` must move, and along which direction, to sit `radius` clear of the shape.
// Returns false when it is clear already.
bool Penetration(const b2Fixture& fixture, const b2Vec2& p, float radius, b2Vec2& push) {
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    const b2Shape* shape = fixture.GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
        const auto* circle = static_cast<const b2CircleShape*>(shape);
        const b2Vec2 c = b2Mul(xf, circle->m_p);
        b2Vec2 d = p - c;
        const float len = d.Length();
        // Radii 1 and 0.5 with centres 1.2 apart give a depth of 0.3.
        const float depth = circle->m_radius + radius - len;
        if (depth <= 0.0f) return false;
        // Coinciding centres give no direction, so +x is used instead of dividing by zero.
        d = len > 1e-6f ? (1.0f / len) * d : b2Vec2(1.0f, 0.0f);
        push = depth * d;
        return true;
    }
    // Whatever is not a circle is taken to be a polygon; a new shape kind needs its own branch
    // above.
    const auto* poly = static_cast<const b2PolygonShape*>(shape);
    const b2Vec2 local = b2MulT(xf, p);
    // Deepest face first: inside the polygon this is the way out.
    float maxSep = -std::numeric_limits<float>::max();
    int face = 0;
    for (int i = 0; i < poly->m_count; ++i) {
        const float s = b2Dot(poly->m_normals[i], local - poly->m_vertices[i]);
        if (s > maxSep) {
            maxSep = s;
            face = i;
        }
    }
    // Being `radius` away from one face line is enough to prove the circle clear.
    if (maxSep >= radius) return false;
    if (maxSep <= 0.0f) {
        // maxSep is zero or negative here, so subtracting it adds the depth: radius 0.5 with the
        // centre 0.1 inside gives a push of 0.6.
        push = (radius - maxSep) * b2Mul(xf.q, poly->m_normals[face]);
        return true;
    }
    // Outside but near: the closest boundary point may be a corner.
    float best = std::numeric_limits<float>::max();
    b2Vec2 closest = local;
    for (int i = 0; i < poly->m_count; ++i) {
        const b2Vec2 a = poly->m_vertices[i];
        const b2Vec2 b = poly->m_vertices[(i + 1) % poly->m_count];
        const b2Vec2 ab = b - a;
        const float t = b2Clamp(b2Dot(local - a, ab) / b2Max(b2Dot(ab, ab), 1e-12f), 0.0f, 1.0f);
        const b2Vec2 q = a + t * ab;
        const float dist = b2DistanceSquared(local, q);
        if (dist < best) {
            best = dist;
            closest = q;
        }
    }
    const float dist = std::sqrt(best);
    // The face test alone is too strict at corners. With a corner at (1, 1), the point (1.4, 1.4)
    // and radius 0.5, maxSep is 0.4 but the true distance is 0.57, so the circle is clear.
    if (dist >= radius || dist < 1e-6f) return false;
    push = (radius - dist) / dist * b2Mul(xf.q, local - closest);
    return true;
}

}  // namespace

void CharacterController::Move(const Vec3& delta) {
    GameObject& object = gameObject();
    const float fixedStep = Time::FixedDeltaTime();
    velocity_ = fixedStep > 0.0f ? delta / fixedStep : Vec3(0.0f);
    PhysicsWorld* world = world_;
    const Vec3 start = object.position();
    if (!world || !IsActiveAndEnabled()) {
        object.SetPosition(start + delta);
        return;
    }
    // The 0.01 floor also keeps the sub-step division below from dividing by zero.
    const float r =
        std::max(std::fabs(radius) * std::max(object.lossyScale().x, object.lossyScale().z), 0.01f);
    const b2Vec2 from(start.x, start.z);
    const b2Vec2 step(delta.x, delta.z);

    Blockers blockers;
    blockers.self = this;
    blockers.world = world;
    blockers.layer = object.layer();
    b2AABB area;
    const b2Vec2 to = from + step;
    const b2Vec2 margin(r + 0.05f, r + 0.05f);
    area.lowerBound = b2Min(from, to) - margin;
    area.upperBound = b2Max(from, to) + margin;
    world->box2d().QueryAABB(&blockers, area);

    b2Vec2 p = from;
    const float length = step.Length();
    // With r = 0.5 a move of 0.6 becomes 3 sub-steps of 0.2, each within the 0.25 limit.
    const int subSteps = std::max(1, int(std::ceil(length / (r * 0.5f))));
    const b2Vec2 sub = (1.0f / float(subSteps)) * step;
    for (int i = 0; i < subSteps; ++i) {
        p += sub;
        // A few passes settle corners, where two shapes push at once.
        for (int pass = 0; pass < 4; ++pass) {
            bool moved = false;
            for (b2Fixture* f : blockers.found) {
                b2Vec2 push;
                if (Penetration(*f, p, r, push)) {
                    p += push;
                    moved = true;
                }
            }
            if (!moved) break;
        }
    }
    object.SetPosition(Vec3(p.x, start.y + delta.y, p.y));
    // Measured from the position reached, so a move straight into a wall yields roughly zero.
    velocity_ = fixedStep > 0.0f ? (object.position() - start) / fixedStep : Vec3(0.0f);
}

}  // namespace vm
