#pragma once
// MapLevels: the level map of the main window (only what the dungeon manager calls is declared
// here yet).

#include "dungeon/Dung.h"
#include "platform/engine/Component.h"

#include <vector>

namespace vm {

class MapLevels : public Component {
  public:
    // One level button per catalogue record, button i showing dungs[i].
    void InitItems(const std::vector<DungPtr>& dungs);
};

}  // namespace vm
