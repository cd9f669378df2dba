#pragma once
// RoomDung: one room of a generated dungeon (only what the level catalogue reads is declared
// here yet; the room graph and room flow complete it).

#include "dungeon/RoomType.h"
#include "platform/engine/Component.h"

namespace vm {

class RoomDung : public Component {
  public:
    RoomType roomType = RoomType::SimpleRoom;
    bool isComplete = false;  // the room has been cleared
};

}  // namespace vm
