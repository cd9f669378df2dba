/*
 * Assigns bonuses to slots by scanning bonusItems in order. A slot's isBusy flag, set by its Init
 * and cleared by OffItem, decides whether TakeBonus may use it.
 */
#include "progression/BonusPanel.h"

#include "platform/engine/GameObject.h"

namespace vm {

void BonusPanel::TakeBonus(BonusType type) {
    for (const Ref<BonusUIItem>& ref : bonusItems) {
        BonusUIItem* item = ref.Get();
        if (!item || item->isBusy) continue;
        item->Init(type);
        // Only the sibling order changes; bonusItems keeps its own order for later searches.
        if (type == BonusType::Spear) item->gameObject().SetAsFirstSibling();
        return;
    }
}

void BonusPanel::RemoveBonus(BonusType type) {
    for (const Ref<BonusUIItem>& ref : bonusItems) {
        BonusUIItem* item = ref.Get();
        if (item && item->bonusType == type) {
            item->OffItem();
            return;
        }
    }
}

void BonusPanel::ResetPanel() {
    for (const Ref<BonusUIItem>& ref : bonusItems)
        if (BonusUIItem* item = ref.Get()) item->OffItem();
}

}  // namespace vm
