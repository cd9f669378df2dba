/*
 * Switches the model's equipment parts to match the inventory, at Init and again on each OnEquip
 * event. The sword slot has a second condition, swordInHand_, which hides both of its parts
 * whatever the inventory says.
 */
#include "player/HeroModelManager.h"

#include "core/GameDataCenter.h"
#include "platform/engine/GameObject.h"
#include "player/AnimationPlayerController.h"
#include "progression/InventoryData.h"

namespace vm {

void ShowEquipmentParts(const InventoryData& data, const InventoryPlayer& equip,
                        const InventoryPlayer& unequip) {
    for (const auto& [type, part] : equip)
        if (GameObject* o = part.Get()) o->SetActive(data.CheckEquipIten(type));
    for (const auto& [type, part] : unequip)
        if (GameObject* o = part.Get()) o->SetActive(!data.CheckEquipIten(type));
}

void HeroModelManager::Init() {
    if (GameDataCenter* center = GameDataCenter::Instance()) inventoryData = center->inventoryData;
    if (AnimationPlayerController* model = currentModel.Get()) model->Init();
    // The subscription is held in a member because the callback uses this object. The UpdateHero
    // call after it covers whatever was equipped before.
    equip_ = ItemInventory::OnEquip.Subscribe([this] { UpdateHero(); });
    UpdateHero();
}

void HeroModelManager::UpdateHero() {
    if (!inventoryData) return;
    ShowEquipmentParts(*inventoryData, inventoryPlayerEquip, inventoryPlayerUnequip);
    // The call above has just shown one sword part again, so with a spear in the hand both must be
    // hidden once more.
    if (!swordInHand_) ShowSword();
}

void HeroModelManager::EnableSword(bool isOn) {
    swordInHand_ = isOn;
    ShowSword();
}

void HeroModelManager::ShowSword() {
    // Without inventory data the sword counts as not equipped, so the plain part is the one that
    // shows.
    const bool equipped = inventoryData && inventoryData->CheckEquipIten(ItemInventoryType::Sword);
    auto show = [](const InventoryPlayer& parts, bool on) {
        auto it = parts.find(ItemInventoryType::Sword);
        if (it != parts.end())
            if (GameObject* o = it->second.Get()) o->SetActive(on);
    };
    show(inventoryPlayerEquip, swordInHand_ && equipped);
    show(inventoryPlayerUnequip, swordInHand_ && !equipped);
}

}  // namespace vm
