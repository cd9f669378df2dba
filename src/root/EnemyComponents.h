#pragma once
// Registers the enemy and hazard component types (enemies, projectiles, boss, traps, pickups,
// chests, fountains) with their template parameters.

namespace vm {

class ComponentRegistry;

void RegisterEnemyComponents(ComponentRegistry& registry);

}  // namespace vm
