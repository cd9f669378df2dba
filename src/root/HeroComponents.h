#pragma once
// Registers the hero's component types (player, movement, camera, feedback, bonuses, skill
// buttons) for templates.

namespace vm {

class ComponentRegistry;

void RegisterHeroComponents(ComponentRegistry& registry);

}  // namespace vm
