#pragma once
// ActiveSkillData: the skills asset, one ActiveSkill per kind (content/config/skillData.json).
// The game reaches it through GameDataCenter::Instance()->skillData.

#include "platform/content/ContentFile.h"
#include "platform/content/SerializedDictionary.h"
#include "progression/ActiveSkill.h"

#include <memory>
#include <string_view>

namespace vm {

using Skills = SerializedDictionary<ActiveSkillType, std::shared_ptr<ActiveSkill>>;

class ActiveSkillData {
  public:
    // Binds every skill to its level and formulas; run once, when the game data center is made.
    void InitSkills();

    // The skill of that kind (the asset holds all three).
    ActiveSkill& GetSkill(ActiveSkillType type) const;
    int32_t GetLvlSkill(ActiveSkillType t) const { return GetSkill(t).GetLvlSkill(); }
    bool CheckMaxLvlSkill(ActiveSkillType t) const { return GetSkill(t).CheckMaxLvlSkill(); }
    bool CheckCanUpgrade(ActiveSkillType t) const { return GetSkill(t).CheckCanUpgrade(); }
    void TryUpgradeSkill(ActiveSkillType t) const { GetSkill(t).TryUpgradeStat(); }
    float GetCurrentValueSkill(ActiveSkillType t) const {
        return GetSkill(t).GetCurrentValueSkill();
    }
    float GetNextValueSkill(ActiveSkillType t) const { return GetSkill(t).GetNextValueSkill(); }
    Cost GetCurrentCost(ActiveSkillType t) const { return GetSkill(t).GetCurrentCost(); }

    Skills skills;
};

// Reads the skills asset; errors name the file and the field.
[[nodiscard]] Result<std::shared_ptr<ActiveSkillData>> LoadActiveSkillData(
    std::string_view path = "config/skillData.json",
    const ContentRoot& root = ContentRoot::Global());

template <>
struct ContentObject<std::shared_ptr<ActiveSkill>> {
    static void Read(ContentReader& r, std::shared_ptr<ActiveSkill>& skill);
};
template <>
struct ContentObject<ActiveSkillData> {
    static void Read(ContentReader& r, ActiveSkillData& data);
};

}  // namespace vm
