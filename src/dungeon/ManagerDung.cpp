#include "dungeon/ManagerDung.h"

namespace vm {

int32_t ManagerDung::GetMaxOpenedLvl() {
    // TODO(ManagerDung): the level catalogue side (binding at creation, clamping a stored value
    // outside 1 to 30, IncreaseLvlDung); reading the persisted level is all the data needs.
    return lvl.Value();
}

}  // namespace vm
