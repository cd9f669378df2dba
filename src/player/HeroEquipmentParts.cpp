#include "player/HeroEquipmentParts.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace vm {

bool FindEquipmentParts(GameObject& modelRoot, InventoryPlayer& equip, InventoryPlayer& unequip) {
    bool all = true;
    auto bind = [&](InventoryPlayer& parts, ItemInventoryType type, const char* path) {
        if (GameObject* part = modelRoot.Find(path)) {
            parts[type] = part;
            return;
        }
        Log::Warning("hero model {}: no equipment part \"{}\"", modelRoot.name(), path);
        all = false;
    };
    for (const EquipmentPartPaths& slot : kHeroEquipmentParts) {
        bind(equip, slot.type, slot.equipped);
        bind(unequip, slot.type, slot.plain);
    }
    return all;
}

}  // namespace vm
