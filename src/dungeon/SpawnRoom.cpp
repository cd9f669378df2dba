#include "dungeon/SpawnRoom.h"

#include "dungeon/DungeonLinks.h"
#include "platform/engine/GameObject.h"

namespace vm {

void SpawnRoom::Start() {
    if (DungeonLinks::spawnToStart) DungeonLinks::spawnToStart(gameObject().position());
}

}  // namespace vm
