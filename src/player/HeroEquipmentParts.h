#pragma once
// The equipment parts of a hero model built by the model library ("Hero"): for each equipment
// slot an equipped part and a plain part, found by path under the model's root. The playing
// hero and the equipment preview both bind their dictionaries this way.

#include "player/HeroModelManager.h"

#include <array>

namespace vm {

class GameObject;

struct EquipmentPartPaths {
    ItemInventoryType type;
    const char* equipped;  // shown while the slot's item is equipped
    const char* plain;     // shown while it is not
};

inline constexpr std::array<EquipmentPartPaths, 3> kHeroEquipmentParts = {{
    {ItemInventoryType::Boots, "Rig/BootsEquipped", "Rig/BootsPlain"},
    {ItemInventoryType::Armor, "Rig/ArmorEquipped", "Rig/ArmorPlain"},
    {ItemInventoryType::Sword, "Rig/WeaponArm/Hand/SwordEquipped", "Rig/WeaponArm/Hand/SwordPlain"},
}};

// Fills `equip` and `unequip` from the parts under `modelRoot`. A missing part is logged and
// left out, so the rest of the look still follows the equipment.
void FindEquipmentParts(GameObject& modelRoot, InventoryPlayer& equip, InventoryPlayer& unequip);

}  // namespace vm
