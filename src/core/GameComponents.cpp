#include "core/Game.h"

#include "dungeon/DungeonComponents.h"
#include "enemies/EnemyComponents.h"
#include "enemies/WorldComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "player/HeroComponents.h"

namespace vm {

void RegisterGameComponents() {
    // Each subsystem registers the component types its templates name.
    auto& registry = ComponentRegistry::Global();
    RegisterWorldComponents(registry);
    RegisterEnemyComponents(registry);
    RegisterHeroComponents(registry);
    RegisterDungeonComponents();
}

}  // namespace vm
