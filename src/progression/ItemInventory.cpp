/*
 * Keeps one equipment item's saved equip state and carries out its upgrades; the level and payment
 * themselves come from Upgradable. InitItem must run before the equip methods, which assert that
 * the state exists.
 */
#include "progression/ItemInventory.h"

#include "core/MenuShell.h"
#include "core/Seam.h"
#include "economy/ResourceData.h"
#include "platform/engine/Assert.h"
#include "platform/services/Analytics.h"
#include "player/HeroPreview.h"

namespace vm {

void ItemInventory::InitItem(ValueFn value, CostFn cost) {
    const std::string name(EnumName(itemInventoryType));
    // For the Sword the key is "EquipStateSword"; renaming the enumerator would lose the saved
    // state.
    equipState = std::make_unique<SavableBool>("EquipState" + name);
    Bind(name, std::move(value), std::move(cost));
}

void ItemInventory::Equip() {
    VM_ASSERT(equipState);
    // Stored before the event, so that listeners already find the item equipped.
    equipState->SetValue(true);
    OnEquip.Raise();
}

void ItemInventory::UnEquip() {
    VM_ASSERT(equipState);
    equipState->SetValue(false);
}

bool ItemInventory::CheckCanUpgrade() const {
    const ResourceData& wallet = Wallet();
    const Cost price = GetCurrentCost();
    return wallet[ResourceType::Gold] >= price[ResourceType::Gold] &&
           wallet[ResourceType::Scroll] >= price[ResourceType::Scroll];
}

void ItemInventory::TryUpgradeItem() {
    // Both tests are needed: the first looks only at the wallet, the second only at the level.
    if (!CheckCanUpgrade() || CheckMaxLvlItem()) return;
    PlayUpgradeFeedback();
    PayAndRaise(Wallet());
    OnUpgrade.Raise();
    OnUpgradeItem.Raise();
    if (HeroPreview* preview = HeroPreview::Instance()) preview->UpgradeHero();
    // Logged after PayAndRaise, so the level reported is the one just reached.
    Analytics::Instance().LogEvent("Inventory",
                                   {{std::string(EnumName(itemInventoryType)), GetLvlStat()}});
    if (MenuShell* panel = Seam<MenuShell>::Get()) panel->OnMainMenuAfterInventory();
}

}  // namespace vm
