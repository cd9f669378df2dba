/*
 * Runs the equipment view around one selected item, currentItem. Start wires the button, the slots
 * and the subscriptions; after that a slot press goes through InitViewItem, and an upgrade press
 * through OnUpgradePressed, both ending in UpdateItemUI. OpenView and CloseView switch the turning
 * background and the hero preview on and off. The badge follows the wallet and the dungeon level
 * by events, while the item's price and button are redrawn only on opening, selection or upgrade.
 */
#include "progression/InventoryView.h"

#include "core/FloatExtension.h"
#include "core/GameDataCenter.h"
#include "core/MenuShell.h"
#include "core/Seam.h"
#include "dungeon/ManagerDung.h"
#include "economy/ResourceData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/localization/FloatText.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "player/HeroPreview.h"
#include "progression/InventoryData.h"
#include "progression/InventoryUIItem.h"
#include "progression/StatsConfig.h"
#include "ui/UIConfig.h"

#include <string>

namespace vm {

namespace {

// Null until the game data and its equipment asset exist, so callers test the result and leave the
// widgets as they are.
ItemInventory* ItemOf(ItemInventoryType type) {
    GameDataCenter* data = GameDataCenter::Instance();
    return data && data->inventoryData ? &data->inventoryData->GetItem(type) : nullptr;
}

ResourceData* PlayerWallet() {
    GameDataCenter* data = GameDataCenter::Instance();
    return data ? data->resourceData.get() : nullptr;
}

void SetText(const Ref<Text>& t, std::string text) {
    if (Text* label = t.Get()) label->SetText(std::move(text));
}

// "held/price" of one resource, white when held covers the price, else the lock colour.
void SetCostText(const Ref<Text>& t, float held, float price) {
    Text* label = t.Get();
    if (!label) return;
    label->SetText(FloatExtension::FormatForMainPanel(held) + "/" +
                   FloatExtension::FormatForMainPanel(price));
    // The default configuration stands in when the game data has none, so an uncovered price still
    // gets a lock colour.
    GameDataCenter* data = GameDataCenter::Instance();
    const Color lock = data && data->uIConfig ? data->uIConfig->specialLockColor
                                              : UIConfig::Default().specialLockColor;
    label->color = held >= price ? Color(1.0f) : lock;
}

// Shows the boots' value as a share of the hero's current move speed stat. With a value of 0.5 and
// a speed of 5 the text is "+10%"; the cast drops the fraction, so 1 against 3 gives "+33%".
std::string BootsPercent(float value) {
    GameDataCenter* data = GameDataCenter::Instance();
    const float speed = data && data->statsConfig
                            ? data->statsConfig->GetCurrentValueStat(StatType::SpeedMove)
                            : 1.0f;
    return "+" + std::to_string(int(value * 100.0f / speed)) + "%";
}

}  // namespace

void InventoryView::Start() {
    Init();
    subs_ += LocalizationTable::Instance().onLanguageChanged.Subscribe(
        [this](LanguageGame) { ChangeLocalization(); });
}

void InventoryView::Update() {
    if (!isRotate) return;
    // Scaling by the frame time keeps the turn at 2 degrees per second at any frame rate, or 90
    // degrees in 45 seconds.
    if (GameObject* bg = lineR_BG.Get())
        bg->Rotate(Vec3(0.0f, 0.0f, kTurnDegreesPerSecond * Time::DeltaTime()));
}

// Run once from Start: a second run would add another upgrade listener, and one press would then
// try to buy twice.
void InventoryView::Init() {
    if (Button* b = btnUpgrade.Get()) b->onClick.AddListener([this] { OnUpgradePressed(); });
    InitViewItem(ItemInventoryType::Sword);
    for (const Ref<InventoryUIItem>& slot : uiItems)
        if (InventoryUIItem* s = slot.Get()) s->InitItem();
    // Gold and Scroll are the two resources an upgrade costs, so a change in either can turn the
    // badge on or off.
    if (ResourceData* wallet = PlayerWallet()) {
        subs_ += wallet->GetResource(ResourceType::Gold).ValueChanged.Subscribe([this] {
            CheckMensenInventory();
        });
        subs_ += wallet->GetResource(ResourceType::Scroll).ValueChanged.Subscribe([this] {
            CheckMensenInventory();
        });
    }
    // The badge also depends on the dungeon level, which can change with the wallet untouched.
    subs_ += ManagerDung::OnChangeLvl.Subscribe([this] { CheckMensenInventory(); });
    CheckMensenInventory();
}

void InventoryView::InitViewItem(ItemInventoryType type) {
    // Must be set before the two calls below, which read currentItem rather than take the kind as
    // a parameter.
    currentItem = type;
    if (ItemInventory* item = ItemOf(type))
        if (Image* image = icon.Get()) image->sprite = item->iconItem;
    ChangeLocalization();
    UpdateItemUI();
}

void InventoryView::UpdateItemUI() {
    ItemInventory* item = ItemOf(currentItem);
    if (!item) return;
    // Kept apart from CheckCanUpgrade, which compares only the wallet with the price and would
    // still allow an item at its maximum.
    const bool atMax = item->CheckMaxLvlItem();
    if (Button* b = btnUpgrade.Get()) b->SetInteractable(item->CheckCanUpgrade() && !atMax);
    SetText(txtOnBtn, LocalizationTable::Instance().Get(atMax ? "Max" : "Upgrade"));
    const float v = item->GetCurrentValueItem(), n = item->GetNextValueItem();
    if (currentItem == ItemInventoryType::Boots) {
        SetText(currentValue, BootsPercent(v));
        SetText(nextValue, BootsPercent(n));
    } else {
        SetText(currentValue, "+" + FloatDefaultText(v));
        SetText(nextValue, "+" + FloatDefaultText(n));
    }
    const Cost price = item->GetCurrentCost();
    if (ResourceData* wallet = PlayerWallet()) {
        SetCostText(costTxtScroll, (*wallet)[ResourceType::Scroll], price[ResourceType::Scroll]);
        SetCostText(costTxtCoin, (*wallet)[ResourceType::Gold], price[ResourceType::Gold]);
    }
}

void InventoryView::CheckMensenInventory() {
    GameDataCenter* data = GameDataCenter::Instance();
    const bool on = data && data->inventoryData && data->inventoryData->CheckMensen();
    if (GameObject* badge = mensen.Get()) badge->SetActive(on);
}

void InventoryView::OpenView() {
    ShowTutorInventory();
    isRotate = true;
    UpdateItemUI();
    if (HeroPreview* hero = HeroPreview::Instance()) {
        hero->ActivePreview();
        if (RawImage* image = preview.Get()) image->texture = hero->texture();
    }
    // Slots listen for upgrades but not for OnEquip, so an item found since the last opening
    // appears through this refresh.
    for (const Ref<InventoryUIItem>& slot : uiItems)
        if (InventoryUIItem* s = slot.Get()) s->UpdateItem();
}

void InventoryView::CloseView() {
    isRotate = false;
    if (HeroPreview* hero = HeroPreview::Instance()) hero->DisactivePreview();
}

// Shows the upgrade hint once: only when the saved step is exactly 2 and the highest opened
// dungeon level is exactly 5. OpenView calls it on each opening, and the other openings leave at
// the first test.
void InventoryView::ShowTutorInventory() {
    IKeyValueStore& store = Store::Get();
    if (store.GetInt("Inventory_Tutor", 0) != 2 || ManagerDung::MaxOpenedLvl() != 5) return;
    // Step 3 is written before the price is checked, so the hint is used up even when it cannot be
    // shown.
    store.SetInt("Inventory_Tutor", 3);
    (void)store.Save();
    ItemInventory* item = ItemOf(currentItem);
    if (!item || !item->CheckCanUpgrade()) {
        // The pointed upgrade cannot be paid: a dimmed screen and locked tabs would trap the
        // player, so the step gives the tabs back (its key stays, it is not repeated).
        if (MenuShell* shell = Seam<MenuShell>::Get()) shell->UnlockTabs();
        return;
    }
    if (GameObject* shadow = shadowBGTutor_1.Get()) shadow->SetActive(true);
    // Lifted above the dimming so it is the one thing to press.
    if (Button* b = btnUpgrade.Get(); b && shadowBGTutor_1)
        b->gameObject().SetParent(shadowBGTutor_1.Get(), false);
    if (GameObject* hand = finger_1.Get()) {
        hand->SetActive(true);
        // The handle is kept so that OnUpgradePressed can stop the hand before its loops run out.
        fingerMove_ = Tween::LocalMoveAxis(hand, Axis::Y, 50.0f, 0.5f)
                          .SetRelative()
                          .SetLoops(10, LoopType::Yoyo);
    }
}

void InventoryView::ChangeLocalization() {
    const LocalizationTable& texts = LocalizationTable::Instance();
    // The enumerator's name is part of the text keys, as in "Inv_title_Sword" and
    // "Inv_info_Sword", so renaming a kind means renaming its texts too.
    const std::string name(EnumName(currentItem));
    SetText(titleItem, texts.Get("Inv_title_" + name));
    SetText(descritionItem, texts.Get("Inv_info_" + name));
    ItemInventory* item = ItemOf(currentItem);
    SetText(txtOnBtn, texts.Get(item && item->CheckMaxLvlItem() ? "Max" : "Upgrade"));
}

void InventoryView::OnUpgradePressed() {
    if (ItemInventory* item = ItemOf(currentItem)) item->TryUpgradeItem();
    // The active hand serves as the sign that the hint is showing. The hint is cleared on the
    // press itself, whether or not the upgrade went through.
    if (GameObject* hand = finger_1.Get(); hand && hand->activeSelf()) {
        hand->SetActive(false);
        fingerMove_.Kill();
        // The button goes back to its own parent because, left under the shadow, it would
        // disappear together with it.
        if (Button* b = btnUpgrade.Get(); b && upgradeParent)
            b->gameObject().SetParent(upgradeParent.Get(), false);
        if (GameObject* shadow = shadowBGTutor_1.Get()) shadow->SetActive(false);
    }
    // Redrawn after the purchase, when the balance, level and price may all have changed.
    CheckMensenInventory();
    UpdateItemUI();
}

}  // namespace vm
