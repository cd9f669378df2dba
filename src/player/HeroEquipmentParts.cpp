/*
 * Looks up the equipped and the plain part of each slot by path under a model's root and stores
 * them by slot type.
 */
#include "player/HeroEquipmentParts.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace vm {

void FindEquipmentParts(GameObject& modelRoot, InventoryPlayer& equip, InventoryPlayer& unequip) {
    auto bind = [&](InventoryPlayer& parts, ItemInventoryType type, const char* path) {
        if (GameObject* part = modelRoot.Find(path)) {
            // Only parts that were found get a key, so code that loops over the map or searches it
            // skips the missing ones.
            parts[type] = part;
            return;
        }
        Log::Warning("hero model {}: no equipment part \"{}\"", modelRoot.name(), path);
    };
    for (const EquipmentPartPaths& slot : kHeroEquipmentParts) {
        bind(equip, slot.type, slot.equipped);
        bind(unequip, slot.type, slot.plain);
    }
}

}  // namespace vm
