/*
 * Ties component names to loaders that fill a component's fields from a template's parameters.
 * RegisterWorldComponents() hands the registry one loader for each type; a loader receives the
 * component and a ParamReader and copies the keys it knows. The collider loaders share
 * ReadCollider(), and single lengths go through ReadExtent() for a common range.
 */
#include "root/WorldComponents.h"

#include "art/ModelView.h"
#include "platform/content/ParamReader.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <string>
#include <vector>

namespace vm {

namespace {
// Sizes of colliders and agents, in metres: a negative one has no shape, and nothing in a
// dungeon is larger than this.
constexpr float kMaxExtent = 1000.0f;

// Takes the base Collider, so the box, sphere and capsule loaders accept the same two keys.
void ReadCollider(Collider& c, ParamReader& p) {
    p.ReadOptional("isTrigger", c.isTrigger);
    p.ReadOptional("center", c.center);
}

// Limits a length to the range from 0 to kMaxExtent. The result is dropped, so a loader carries on
// with its next key whatever happens here.
void ReadExtent(ParamReader& p, const char* key, float& out) {
    (void)p.ReadInRange(key, out, 0.0f, kMaxExtent, false);
}
}  // namespace

void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider>("BoxCollider",
                                   ParamLoader<BoxCollider>([](BoxCollider& c, ParamReader& p) {
                                       ReadCollider(c, p);
                                       // The sign test runs only when ReadOptional returns true. A
                                       // size of (1, -2, 1) is reported under "size", while a zero
                                       // side passes.
                                       if (p.ReadOptional("size", c.size) &&
                                           (c.size.x < 0.0f || c.size.y < 0.0f || c.size.z < 0.0f))
                                           p.Error("size", "must not be negative");
                                   }));
    registry.Register<SphereCollider>(
        "SphereCollider", ParamLoader<SphereCollider>([](SphereCollider& c, ParamReader& p) {
            ReadCollider(c, p);
            ReadExtent(p, "radius", c.radius);
        }));
    registry.Register<CapsuleCollider>(
        "CapsuleCollider", ParamLoader<CapsuleCollider>([](CapsuleCollider& c, ParamReader& p) {
            ReadCollider(c, p);
            ReadExtent(p, "radius", c.radius);
            ReadExtent(p, "height", c.height);
        }));
    registry.Register<Rigidbody>("Rigidbody",
                                 ParamLoader<Rigidbody>([](Rigidbody& r, ParamReader& p) {
                                     p.ReadOptional("isKinematic", r.isKinematic);
                                 }));
    registry.Register<NavMeshAgent>("NavMeshAgent",
                                    ParamLoader<NavMeshAgent>([](NavMeshAgent& a, ParamReader& p) {
                                        ReadExtent(p, "radius", a.radius);
                                        p.ReadOptional("acceleration", a.acceleration);
                                        p.ReadOptional("updateRotation", a.updateRotation);
                                    }));
    registry.Register<ModelView>("ModelView",
                                 ParamLoader<ModelView>([](ModelView& m, ParamReader& p) {
                                     // The one key here read with Read and not as an optional or
                                     // ranged value: a view has nothing to show without its model.
                                     p.Read("model", m.model);
                                     p.ReadOptional("offset", m.offset);
                                     p.ReadOptional("scale", m.scale);
                                 }));
}

}  // namespace vm
