#pragma once
// Registers the hero's component types (player, movement, camera, feedback, bonuses, skill
// buttons) for templates, and hooks the hero into the dungeon's links.

namespace vm {

class ComponentRegistry;

void RegisterHeroComponents(ComponentRegistry& registry);

// Wires DungeonLinks (the dungeon's calls into the hero, camera, bonuses and floating texts)
// to Player::Instance() and the others. Safe to call more than once.
void LinkHeroToDungeon();

}  // namespace vm
