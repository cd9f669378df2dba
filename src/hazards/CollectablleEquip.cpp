/*
 * Turns a dropped item into an equipped one. Init picks which of the models bound in Awake is
 * shown, Update waits for FollowPickup::Step to report contact, and Collect then equips the item
 * and hides the object.
 */
#include "hazards/CollectablleEquip.h"

#include "core/ChildBinding.h"
#include "core/GameDataCenter.h"
#include "hazards/CollectBonus.h"
#include "platform/content/EnumNames.h"

namespace vm {

void CollectablleEquip::Awake() {
    for (ItemInventoryType type :
         {ItemInventoryType::Boots, ItemInventoryType::Armor, ItemInventoryType::Sword})
        BindChild(gameObject(), modelBonus[type], EnumName(type));
}

void CollectablleEquip::Init(ItemInventoryType type) {
    itemInventoryType = type;
    // A kind whose model did not bind is skipped; collecting does not depend on it.
    for (auto& [kind, model] : modelBonus)
        if (GameObject* m = model.Get()) m->SetActive(kind == type);
}

void CollectablleEquip::Update() {
    if (FollowPickup::Step(gameObject(), isFollow)) Collect();
}

void CollectablleEquip::Collect() {
    GameDataCenter* data = GameDataCenter::Instance();
    if (data && data->inventoryData) data->inventoryData->EquipItem(itemInventoryType);
    FollowPickup::ShowText(FollowPickup::NameText(std::string(EnumName(itemInventoryType))));
    isFollow = false;
    gameObject().SetActive(false);
}

}  // namespace vm
