#pragma once
// InventoryUIItem: one item slot of the equipment view: the item's picture once it is equipped
// (an empty slot before, which cannot be pressed), and a badge while its upgrade can be paid.
// A press selects the item in the view.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "progression/ItemInventory.h"

namespace vm {

class Button;
class Image;

class InventoryUIItem : public Component {
  public:
    ItemInventoryType itemInventoryType = ItemInventoryType::Sword;
    Ref<Button> btnItem;
    Ref<Image> iconItem;
    Ref<GameObject> emptyIcon;
    Ref<GameObject> mensen;

    void InitItem();
    void UpdateItem();

  private:
    Subscription upgrade_;
};

}  // namespace vm
