/*
 * Implements the upgrade shared by the upgradable kinds: Bind supplies the stored level and the
 * formulas, and PayAndRaise takes the price and raises the level. Bind has to come first, since
 * Level asserts that the stored level exists.
 */
#include "progression/Upgradable.h"

#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "economy/ResourceData.h"
#include "platform/engine/Assert.h"
#include "platform/store/Store.h"
#include "services/AudioManager.h"
#include "services/VibrationManager.h"

#include <string>

namespace vm {

void Upgradable::Bind(std::string_view kindName, ValueFn value, CostFn cost) {
    lvl = std::make_unique<SavableInt>(std::string(kindName) + "Lvl", 1);
    funcValue = std::move(value);
    funcCost = std::move(cost);
}

int32_t Upgradable::Level() const {
    VM_ASSERT(lvl);
    return lvl->Value();
}

void Upgradable::PayAndRaise(ResourceData& wallet) {
    // Paid before the level changes, because the price depends on it: going from 3 to 4 costs
    // funcCost(3).
    wallet.Remove(PriceNow());
    lvl->SetValue(Level() + 1);
    (void)Store::Get().SaveNow();  // a purchase is never lost to a kill
}

ResourceData& Wallet() {
    GameDataCenter* center = GameDataCenter::Instance();
    VM_ASSERT(center && center->resourceData);
    return *center->resourceData;
}

int32_t MaxOpenedLevel() {
    return ManagerDung::MaxOpenedLvl();
}

void PlayUpgradeFeedback() {
    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->SuccessButton();
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::ShopBuy);
}

}  // namespace vm
