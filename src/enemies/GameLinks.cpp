#include "enemies/GameLinks.h"

#include "dungeon/RunScope.h"
#include "progression/BonusConfig.h"
#include "progression/BonusManager.h"

namespace vm {

void ShowFloatText(NumberType kind, float lifetime, const Vec3& worldPosition, std::string text) {
    FloatTextManager::Spawn(kind, lifetime, worldPosition, std::move(text));
}

bool IsBonusActive(BonusType bonusType) {
    return BonusManager::IsActive(bonusType);
}

std::string BonusName(BonusType bonusType) {
    const BonusManager* bonuses = BonusManager::Instance();
    const BonusConfig* config = bonuses ? bonuses->Config() : nullptr;
    return config ? config->Get(bonusType).name : std::string(EnumName(bonusType));
}

void CountKillOnPanel() {
    // TODO(PanelStatistic): the in-run panel's enemy counter advances by 1.
}

void CountChestOnPanel() {
    // TODO(PanelStatistic): the in-run panel's chest counter advances by 1.
}

GameObject* ProjectileRoot() {
    return RunScope::Root();
}

}  // namespace vm
