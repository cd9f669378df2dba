/*
 * Loads the equipment items from content and answers questions about them by kind. Reading fills
 * each item's kind, picture and maximum level; InitItems must follow, because it builds the save
 * keys from the kind and creates the equip state that CheckEquip dereferences.
 */
#include "progression/InventoryData.h"

#include "core/ConfigLoading.h"
#include "economy/Balance.h"
#include "platform/engine/Assert.h"

namespace vm {

void InventoryData::InitItems() {
    using T = ItemInventoryType;
    GetItem(T::Boots).InitItem(Balance::GetValueBoots, Balance::CostBoots);
    GetItem(T::Armor).InitItem(Balance::GetValueArmor, Balance::CostArmor);
    GetItem(T::Sword).InitItem(Balance::GetValueSword, Balance::CostSword);
    GetItem(T::Empty_1).InitItem(Balance::GetValueBoots, Balance::CostBoots);
    GetItem(T::Empty_2).InitItem(Balance::GetValueArmor, Balance::CostArmor);
    GetItem(T::Empty_3).InitItem(Balance::GetValueSword, Balance::CostSword);
}

// A const method that still returns a changeable item, since the dictionary holds shared pointers.
// A kind that is absent is a broken asset, hence the assert rather than a null result.
ItemInventory& InventoryData::GetItem(ItemInventoryType type) const {
    const std::shared_ptr<ItemInventory>* item = inventoryItems.Find(type);
    VM_ASSERT(item && *item);
    return **item;
}

float InventoryData::GetCurrentValueEquipItem(ItemInventoryType t) const {
    const ItemInventory& item = GetItem(t);
    return item.CheckEquip() ? item.GetCurrentValueItem() : 0.0f;
}

bool InventoryData::CheckMensen() const {
    // Level 4 still gives no badge, level 5 does. Testing this first also skips the walk over the
    // items.
    if (MaxOpenedLevel() < 5) return false;
    for (const auto& [type, item] : inventoryItems) {
        // An item at its maximum cannot be upgraded, so it does not light the badge.
        if (item->CheckEquip() && item->CheckCanUpgrade() && !item->CheckMaxLvlItem()) return true;
    }
    return false;
}

void ContentObject<std::shared_ptr<ItemInventory>>::Read(ContentReader& r,
                                                         std::shared_ptr<ItemInventory>& item) {
    if (!item) item = std::make_shared<ItemInventory>();
    r.Read("itemInventoryType", item->itemInventoryType);
    r.Read("iconItem", item->iconItem);
    ReadLevel(r, "maxLvl", item->maxLvl);
}

void ContentObject<InventoryData>::Read(ContentReader& r, InventoryData& data) {
    // The check for one entry per kind makes sense only on a dictionary that was read, so a failed
    // read ends here.
    if (!r.Read("inventoryItems", data.inventoryItems)) return;
    CheckEveryKind(r, "inventoryItems", data.inventoryItems, kItemInventoryTypes,
                   [](const ItemInventory& i) { return i.itemInventoryType; });
}

Result<std::shared_ptr<InventoryData>> LoadInventoryData(std::string_view path,
                                                         const ContentRoot& root) {
    return LoadSharedContent<InventoryData>(path, root);
}

}  // namespace vm
