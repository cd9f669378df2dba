#pragma once
// CollectablleEquip: an equipment pickup placed in a room (only its set-up is declared yet).

#include "platform/engine/Component.h"
#include "progression/ItemInventory.h"

namespace vm {

class CollectablleEquip : public Component {
  public:
    virtual void Init(ItemInventoryType type) {
        itemInventoryType = type;  // TODO(CollectablleEquip): show the item's model.
    }
    ItemInventoryType itemInventoryType = ItemInventoryType::Sword;
};

}  // namespace vm
