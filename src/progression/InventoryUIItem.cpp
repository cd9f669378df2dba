/*
 * Drives one equipment slot: InitItem wires the picture, the press and the upgrade event once, and
 * UpdateItem redraws the slot from the item's saved state. InitItem adds a listener on each call,
 * so it must not be run again to refresh.
 */
#include "progression/InventoryUIItem.h"

#include "core/GameDataCenter.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "progression/InventoryData.h"
#include "progression/InventoryView.h"
#include "services/AudioManager.h"
#include "services/VibrationManager.h"

namespace vm {

namespace {

ItemInventory* ItemOf(ItemInventoryType type) {
    GameDataCenter* data = GameDataCenter::Instance();
    return data && data->inventoryData ? &data->inventoryData->GetItem(type) : nullptr;
}

}  // namespace

void InventoryUIItem::InitItem() {
    // The event is class-wide, so a slot also redraws when another item is upgraded. That is
    // needed because the payment lowers the shared wallet and may put out this slot's badge.
    upgrade_ = ItemInventory::OnUpgrade.Subscribe([this] { UpdateItem(); });
    if (ItemInventory* item = ItemOf(itemInventoryType))
        if (Image* image = iconItem.Get()) image->sprite = item->iconItem;
    if (Button* b = btnItem.Get())
        b->onClick.AddListener([this] {
            if (InventoryView* view = InventoryView::Instance())
                view->InitViewItem(itemInventoryType);
            if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Button);
            if (VibrationManager* v = VibrationManager::Instance()) v->SuccessButton();
        });
    UpdateItem();
}

void InventoryUIItem::UpdateItem() {
    ItemInventory* item = ItemOf(itemInventoryType);
    const bool equipped = item && item->CheckEquip();
    if (Image* image = iconItem.Get()) image->gameObject().SetActive(equipped);
    if (GameObject* empty = emptyIcon.Get()) empty->SetActive(!equipped);
    if (Button* b = btnItem.Get()) b->SetInteractable(equipped);
    // equipped is false when there is no item, so the test order keeps item from being
    // dereferenced as null.
    if (GameObject* badge = mensen.Get())
        badge->SetActive(equipped && !item->CheckMaxLvlItem() && item->CheckCanUpgrade());
}

}  // namespace vm
