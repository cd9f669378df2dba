#pragma once
// Registers the dungeon's component types with the component registry (called once at boot).

namespace vm {

void RegisterDungeonComponents();

}  // namespace vm
