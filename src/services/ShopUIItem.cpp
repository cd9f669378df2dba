/*
 * Shows one shop pack and sells it. Init writes the labels from costItem and rewardItem, so both
 * must be filled before it runs. A press goes through OnPressed, which lets CompleteBuy check the
 * wallet and move the resources, then reports the outcome to analytics.
 */
#include "services/ShopUIItem.h"

#include "core/FloatExtension.h"
#include "core/Seam.h"
#include "core/ShopLinks.h"
#include "economy/Balance.h"
#include "economy/ResourceData.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AudioManager.h"
#include "services/VibrationManager.h"

#include <string>

namespace vm {

namespace {

// The amounts one after the other, each in the short number form, without icons.
std::string Amounts(const Cost& cost) {
    // No separator is added, so the text reads well only for a cost with one resource, which the
    // pack checks at load ensure.
    std::string text;
    for (const auto& [type, amount] : cost.GetResources()) text += FloatExtension::Format(amount);
    return text;
}

}  // namespace

// Can run more than once: the shop window calls it after filling in the pack, and Start calls it
// again. Labels are simply rewritten, while wired_ keeps the press listener single, so one press
// buys one pack.
void ShopUIItem::Init() {
    if (Text* t = valueCost.Get()) t->SetText(Amounts(costItem));
    if (Text* t = valueReward.Get())
        t->SetText(Amounts(rewardItem) + (GivesGold() ? " GOLD" : " SCROLL"));
    if (Image* icon = iconReward.Get()) icon->sprite = GivesGold() ? "Gold" : "Scroll";
    if (Button* b = btn.Get(); b && !wired_) {
        wired_ = true;
        b->onClick.AddListener([this] { OnPressed(); });
    }
}

void ShopUIItem::OnPressed() {
    const bool bought = CompleteBuy();
    ShopLinks* links = Seam<ShopLinks>::Get();
    const ResourceType given = GivesGold() ? ResourceType::Gold : ResourceType::Scroll;
    // Sent on every press, as before; "Success" tells a purchase from a refusal.
    Analytics::Instance().LogEvent(GivesGold() ? "Buy_Gold_Pack" : "Buy_Scroll_Pack",
                                   {{"Value", int(rewardItem[given])},
                                    {"Level", links ? links->MaxOpenedLvl() : 1},
                                    {"Success", bought ? 1 : 0}});
}

bool ShopUIItem::CompleteBuy() {
    Balance::ScaleClickButton(gameObject());
    ShopLinks* links = Seam<ShopLinks>::Get();
    ResourceData* wallet = links ? links->Wallet() : nullptr;
    // A missing wallet counts as a refusal. Holding exactly the price is enough: 50 gems buy a
    // 50-gem pack.
    if (!wallet || (*wallet)[ResourceType::Gem] < costItem[ResourceType::Gem]) {
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Button);
        return false;
    }
    // Reached only after the gem check, which covers the whole price because a pack costs Gem
    // alone.
    wallet->Add(rewardItem);
    wallet->Remove(costItem);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::ShopBuy);
    if (VibrationManager* v = VibrationManager::Instance()) v->SuccessButton();
    return true;
}

}  // namespace vm
