/*
 * Fills the global component registry with the dungeon's component types, each under a string
 * equal to its class name.
 */
#include "root/DungeonComponents.h"

#include "dungeon/Door.h"
#include "dungeon/DoorWithKey.h"
#include "dungeon/FinishRoom.h"
#include "dungeon/Gate.h"
#include "dungeon/Key.h"
#include "dungeon/KeyPanel.h"
#include "dungeon/RoomDung.h"
#include "dungeon/SpawnRoom.h"
#include "dungeon/Spawner.h"
#include "dungeon/StatisticBar.h"
#include "dungeon/StatisticUIItem.h"
#include "dungeon/Wall.h"
#include "dungeon/layout/DungeonBuilder.h"
#include "platform/engine/ComponentRegistry.h"

namespace vm {

void RegisterDungeonComponents() {
    ComponentRegistry& r = ComponentRegistry::Global();
    // Content that names a component has to use exactly this string, so renaming one here also
    // means changing that content. No parameter loader is passed for these types.
    r.Register<RoomDung>("RoomDung");
    r.Register<Door>("Door");
    r.Register<Gate>("Gate");
    r.Register<Wall>("Wall");
    r.Register<SpawnRoom>("SpawnRoom");
    r.Register<FinishRoom>("FinishRoom");
    r.Register<Spawner>("Spawner");
    r.Register<Key>("Key");
    r.Register<DoorWithKey>("DoorWithKey");
    r.Register<KeyPanel>("KeyPanel");
    r.Register<StatisticUIItem>("StatisticUIItem");
    r.Register<StatisticBar>("StatisticBar");
    r.Register<DungeonBuilder>("DungeonBuilder");
}

}  // namespace vm
