#pragma once
// InventoryData: the equipment asset, one ItemInventory per kind, all six
// (content/config/inventoryData.json). The hero and the bonuses read equipped values through
// GameDataCenter::Instance()->inventoryData.GetCurrentValueEquipItem(kind).

#include "platform/content/ContentFile.h"
#include "platform/content/SerializedDictionary.h"
#include "progression/ItemInventory.h"

#include <memory>
#include <string_view>

namespace vm {

using InventoryDic = SerializedDictionary<ItemInventoryType, std::shared_ptr<ItemInventory>>;

class InventoryData {
  public:
    // Binds every item to its keys and formulas; run once, when the game data center is made.
    void InitItems();

    // The item of that kind (the asset holds all six).
    ItemInventory& GetItem(ItemInventoryType type) const;
    int32_t GetLvlStat(ItemInventoryType t) const { return GetItem(t).GetLvlStat(); }
    void EquipItem(ItemInventoryType t) const { GetItem(t).Equip(); }
    bool CheckEquipIten(ItemInventoryType t) const { return GetItem(t).CheckEquip(); }
    bool CheckMaxLvlItem(ItemInventoryType t) const { return GetItem(t).CheckMaxLvlItem(); }
    bool CheckCanUpgrade(ItemInventoryType t) const { return GetItem(t).CheckCanUpgrade(); }
    void TryUpgradeItem(ItemInventoryType t) const { GetItem(t).TryUpgradeItem(); }
    float GetCurrentValueItem(ItemInventoryType t) const {
        return GetItem(t).GetCurrentValueItem();
    }
    float GetNextValueItem(ItemInventoryType t) const { return GetItem(t).GetNextValueItem(); }
    Cost GetCurrentCost(ItemInventoryType t) const { return GetItem(t).GetCurrentCost(); }
    // The item's current value when it is equipped, otherwise 0.
    float GetCurrentValueEquipItem(ItemInventoryType t) const;

    // The equipment badge: from dungeon level 5, some equipped item below its maximum whose
    // price is covered.
    bool CheckMensen() const;

    InventoryDic inventoryItems;
};

// Reads the equipment asset; errors name the file and the field.
[[nodiscard]] Result<std::shared_ptr<InventoryData>> LoadInventoryData(
    std::string_view path = "config/inventoryData.json",
    const ContentRoot& root = ContentRoot::Global());

template <>
struct ContentObject<std::shared_ptr<ItemInventory>> {
    static void Read(ContentReader& r, std::shared_ptr<ItemInventory>& item);
};
template <>
struct ContentObject<InventoryData> {
    static void Read(ContentReader& r, InventoryData& data);
};

}  // namespace vm
