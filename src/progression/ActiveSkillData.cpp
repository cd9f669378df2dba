/*
 * Loads the skill table and gives access to its entries by kind. LoadActiveSkillData fills the
 * dictionary through the two ContentObject readers; InitSkills then has to bind each entry to its
 * value and cost functions from Balance.
 */
#include "progression/ActiveSkillData.h"

#include "core/ConfigLoading.h"
#include "economy/Balance.h"
#include "platform/engine/Assert.h"

namespace vm {

void ActiveSkillData::InitSkills() {
    GetSkill(ActiveSkillType::Splash).Init(Balance::GetValueSplash, Balance::CostSplash);
    GetSkill(ActiveSkillType::Berserk).Init(Balance::GetValueBerserk, Balance::CostBerserk);
    GetSkill(ActiveSkillType::Earthquake)
        .Init(Balance::GetValueEarthquake, Balance::CostEarthquake);
}

// The const covers only the dictionary: the skill behind the pointer stays mutable, which lets the
// const TryUpgradeSkill call TryUpgradeStat on it.
ActiveSkill& ActiveSkillData::GetSkill(ActiveSkillType type) const {
    const std::shared_ptr<ActiveSkill>* skill = skills.Find(type);
    VM_ASSERT(skill && *skill);
    return **skill;
}

void ContentObject<std::shared_ptr<ActiveSkill>>::Read(ContentReader& r,
                                                       std::shared_ptr<ActiveSkill>& skill) {
    if (!skill) skill = std::make_shared<ActiveSkill>();
    r.Read("activeSkillType", skill->activeSkillType);
    // The negated comparison also rejects NaN, which a plain "below 0" test would let through; 0
    // itself passes.
    if (r.Read("timeCD", skill->timeCD) && !(skill->timeCD >= 0.0f))
        r.Error("timeCD", "must be 0 or more seconds");
    ReadLevel(r, "maxLvl", skill->maxLvl);
}

void ContentObject<ActiveSkillData>::Read(ContentReader& r, ActiveSkillData& data) {
    if (!r.Read("skills", data.skills)) return;
    CheckEveryKind(r, "skills", data.skills, kActiveSkillTypes,
                   [](const ActiveSkill& s) { return s.activeSkillType; });
}

Result<std::shared_ptr<ActiveSkillData>> LoadActiveSkillData(std::string_view path,
                                                             const ContentRoot& root) {
    return LoadSharedContent<ActiveSkillData>(path, root);
}

}  // namespace vm
