/*
 * Moves the hero, if there is one, to this object's position on Start.
 */
#include "dungeon/SpawnRoom.h"

#include "platform/engine/GameObject.h"
#include "player/Player.h"

namespace vm {

void SpawnRoom::Start() {
    if (Player* hero = Player::Instance()) hero->SpawnToStart(gameObject().position());
}

}  // namespace vm
