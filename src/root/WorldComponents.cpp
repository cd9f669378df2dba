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
void ReadCollider(Collider& c, ParamReader& p) {
    p.ReadOptional("isTrigger", c.isTrigger);
    p.ReadOptional("center", c.center);
}
}  // namespace

void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider>("BoxCollider",
                                   ParamLoader<BoxCollider>([](BoxCollider& c, ParamReader& p) {
                                       ReadCollider(c, p);
                                       p.ReadOptional("size", c.size);
                                   }));
    registry.Register<SphereCollider>(
        "SphereCollider", ParamLoader<SphereCollider>([](SphereCollider& c, ParamReader& p) {
            ReadCollider(c, p);
            p.ReadOptional("radius", c.radius);
        }));
    registry.Register<CapsuleCollider>(
        "CapsuleCollider", ParamLoader<CapsuleCollider>([](CapsuleCollider& c, ParamReader& p) {
            ReadCollider(c, p);
            p.ReadOptional("radius", c.radius);
            p.ReadOptional("height", c.height);
        }));
    registry.Register<Rigidbody>("Rigidbody",
                                 ParamLoader<Rigidbody>([](Rigidbody& r, ParamReader& p) {
                                     p.ReadOptional("isKinematic", r.isKinematic);
                                 }));
    registry.Register<NavMeshAgent>("NavMeshAgent",
                                    ParamLoader<NavMeshAgent>([](NavMeshAgent& a, ParamReader& p) {
                                        p.ReadOptional("radius", a.radius);
                                        p.ReadOptional("acceleration", a.acceleration);
                                        p.ReadOptional("updateRotation", a.updateRotation);
                                    }));
    registry.Register<ModelView>("ModelView",
                                 ParamLoader<ModelView>([](ModelView& m, ParamReader& p) {
                                     p.Read("model", m.model);
                                     p.ReadOptional("offset", m.offset);
                                     p.ReadOptional("scale", m.scale);
                                 }));
}

}  // namespace vm
