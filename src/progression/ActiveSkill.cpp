/*
 * Binds a skill to its formulas under its kind's name and handles paid upgrades.
 */
#include "progression/ActiveSkill.h"

#include "economy/ResourceData.h"

namespace vm {

void ActiveSkill::Init(ValueFn value, CostFn cost) {
    Bind(EnumName(activeSkillType), std::move(value), std::move(cost));
}

bool ActiveSkill::CheckCanUpgrade() const {
    return Wallet() >= GetCurrentCost();
}

void ActiveSkill::TryUpgradeStat() {
    if (CheckCanUpgrade() && !CheckMaxLvlSkill()) UpgradeSkill();
}

// Checks neither price nor maximum level; TryUpgradeStat does so first.
void ActiveSkill::UpgradeSkill() {
    PayAndRaise(Wallet());
    OnUpgrade.Raise();
}

}  // namespace vm
