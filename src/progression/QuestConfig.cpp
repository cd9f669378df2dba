#include "progression/QuestConfig.h"

#include "platform/content/ContentFile.h"

namespace vm {
namespace {

constexpr QuesDifficult kTargetDifficulties[] = {QuesDifficult::Easy, QuesDifficult::Medium,
                                                 QuesDifficult::Hard};

Result<QuestConfig> ReadConfig(const ContentFile& file) {
    std::vector<std::string> errors;
    QuestConfig config;
    file.Reader(errors).As(config);
    if (!errors.empty()) return Result<QuestConfig>::Fail(std::move(errors));
    return Result<QuestConfig>::Ok(std::move(config));
}

}  // namespace

void ContentObject<QuestInfo>::Read(ContentReader& r, QuestInfo& info) {
    r.ReadObject("reward", [&](ContentReader& reward) {
        reward.AllowUnknownFields();  // the members are resource names, checked below
        for (const auto& [name, amount] : reward.node()->items()) {
            const auto type = ParseResourceType(name);
            if (!type) {
                reward.Error(name, "unknown resource (known: Gold, GoldKey, Scroll, Gem)");
            } else if (!amount.is_number() || amount.get<double>() < 0.0) {
                reward.Error(name, "expected an amount of 0 or more");
            } else {
                info.reward.Set(*type, amount.get<float>());
            }
        }
    });
    if (!r.Read("values", info.values)) return;
    for (QuesDifficult d : kTargetDifficulties) {
        const int32_t* target = info.values.Find(d);
        if (!target)
            r.Error("values", "missing the target for " + std::string(EnumName(d)));
        else if (*target <= 0)
            r.Error("values", "the target for " + std::string(EnumName(d)) + " must be above 0");
    }
}

void ContentObject<QuestConfig>::Read(ContentReader& r, QuestConfig& config) {
    if (!r.Read("questData", config.questData)) return;
    for (int kind = 0; kind < kQuestKindCount; ++kind) {
        const auto type = QuestType(kind);
        if (!config.questData.Find(type))
            r.Error("questData", "missing the entry for " + std::string(EnumName(type)));
    }
}

Result<QuestConfig> QuestConfig::Load(const ContentRoot& root) {
    auto file = ContentFile::Load(kFile, root);
    if (!file) return Result<QuestConfig>::Fail(file.errors());
    return ReadConfig(file.value());
}

Result<QuestConfig> QuestConfig::Parse(std::string_view text, std::string name) {
    auto file = ContentFile::Parse(text, std::move(name));
    if (!file) return Result<QuestConfig>::Fail(file.errors());
    return ReadConfig(file.value());
}

}  // namespace vm
