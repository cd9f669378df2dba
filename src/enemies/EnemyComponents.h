#pragma once
// Registers the enemy and hazard component types (enemies, projectiles, boss, traps, pickups,
// chests, fountains) with their template parameters.

namespace vm {

class ComponentRegistry;

// Also installs the spawners' enemy factory.
void RegisterEnemyComponents(ComponentRegistry& registry);
// Spawners make each kind from its template in the game data center's enemy asset.
void InstallEnemyFactory();

}  // namespace vm
