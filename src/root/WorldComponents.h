#pragma once
// Registers the physics and navigation pieces enemy, trap and pickup templates are built from
// ("BoxCollider", "SphereCollider", "CapsuleCollider", "Rigidbody", "NavMeshAgent"), and the
// model look ("ModelView"). Templates of other subsystems may use them too.

namespace vm {

class ComponentRegistry;

void RegisterWorldComponents(ComponentRegistry& registry);

}  // namespace vm
