#include "dungeon/MapLevels.h"

namespace vm {

void MapLevels::InitItems(const std::vector<DungPtr>& /*dungs*/) {
    // TODO(MapLevels): for each button i of levelUIItems, Init(dungs[i]).
}

}  // namespace vm
