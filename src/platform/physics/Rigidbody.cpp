#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"

namespace vm {

// Colliders look their rigidbody up again when one comes or goes.
void Rigidbody::Awake() {
    if (auto* world = PhysicsWorld::Current()) world->MarkBodyKindsDirty();
}

void Rigidbody::OnDestroy() {
    if (auto* world = PhysicsWorld::Current()) world->MarkBodyKindsDirty();
}

}  // namespace vm
