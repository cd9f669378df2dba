#pragma once
// CollectablleEquip: an equipment drop placed by the dungeon manager; it homes like a bonus
// pickup and, on contact, equips its item (which also changes the hero's look), shows the
// item kind's name and hides itself.

#include "platform/content/SerializedDictionary.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "progression/ItemInventory.h"

namespace vm {

// ItemInventoryType -> the child model shown for that item.
using ModelInventoryItem = SerializedDictionary<ItemInventoryType, Ref<GameObject>>;

class CollectablleEquip : public Component {
  public:
    ItemInventoryType itemInventoryType = ItemInventoryType::Sword;
    ModelInventoryItem modelBonus;
    bool isFollow = false;

    void Init(ItemInventoryType itemInventoryType);
    void Awake() override;
    void Update() override;

  private:
    void Collect();
};

}  // namespace vm
