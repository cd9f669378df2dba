#pragma once
// ItemInventory: one piece of equipment. Found once in the dungeon, it then counts as equipped
// for good; its level is raised with Gold (with a fraction) and Scroll on the equipment view.
// Only an equipped item adds its value to the hero. The three Empty kinds are placeholders
// with the formulas of Boots, Armor and Sword.
//
// Events (class-wide): OnEquip when any item becomes equipped, OnUpgrade after any item's
// upgrade; then this item's OnUpgradeItem. Not copyable: held by shared pointer.

#include "core/Savable.h"
#include "economy/Cost.h"
#include "platform/content/EnumNames.h"
#include "platform/engine/Event.h"
#include "progression/Upgradable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vm {

enum class ItemInventoryType : int32_t {
    Boots = 0,
    Armor = 1,
    Sword = 2,
    Empty_1 = 3,
    Empty_2 = 4,
    Empty_3 = 5,
};
VM_ENUM_NAMES(ItemInventoryType, Boots, Armor, Sword, Empty_1, Empty_2, Empty_3);

inline constexpr std::array<ItemInventoryType, 6> kItemInventoryTypes = {
    ItemInventoryType::Boots,   ItemInventoryType::Armor,   ItemInventoryType::Sword,
    ItemInventoryType::Empty_1, ItemInventoryType::Empty_2, ItemInventoryType::Empty_3};

class ItemInventory : public Upgradable {
  public:
    ItemInventory() = default;
    ItemInventory(const ItemInventory&) = delete;
    ItemInventory& operator=(const ItemInventory&) = delete;

    static inline Event<> OnEquip;
    static inline Event<> OnUpgrade;
    Event<> OnUpgradeItem;

    // Creates the equip state ("EquipState<kind>", default false) and the level ("<kind>Lvl",
    // default 1), and stores the two formulas.
    void InitItem(ValueFn value, CostFn cost);

    // Writes equipped = true, then raises OnEquip.
    void Equip();
    // Writes equipped = false; raises nothing.
    void UnEquip();
    bool CheckEquip() const { return equipState->Value(); }

    int32_t GetLvlStat() const { return Level(); }
    bool CheckMaxLvlItem() const { return AtMaxLevel(); }
    // The wallet covers the Gold and the Scroll of the current price (maximum and equip state
    // not considered).
    bool CheckCanUpgrade() const;
    // Does nothing when the price is not covered or the maximum is reached; otherwise pays,
    // raises the level and the events, and reports it.
    void TryUpgradeItem();
    float GetCurrentValueItem() const { return ValueAt(Level()); }
    float GetNextValueItem() const { return ValueAt(Level() + 1); }
    Cost GetCurrentCost() const { return PriceNow(); }

    ItemInventoryType itemInventoryType = ItemInventoryType::Boots;
    // Sprite name of the item's picture on the equipment view.
    std::string iconItem;
    std::unique_ptr<SavableBool> equipState;
};

}  // namespace vm
