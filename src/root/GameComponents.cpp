#include "root/Game.h"

#include "platform/engine/ComponentRegistry.h"
#include "root/DungeonComponents.h"
#include "root/EnemyComponents.h"
#include "root/HeroComponents.h"
#include "root/WorldComponents.h"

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
