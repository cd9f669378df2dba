/*
 * Loads the quest numbers and refuses a configuration with gaps. Load and Parse differ only in
 * where the text comes from; both end in ReadConfig, which hands back either a complete
 * configuration or the list of errors.
 */
#include "progression/QuestConfig.h"

#include "economy/CostContent.h"
#include "platform/content/ContentFile.h"

namespace vm {
namespace {

// Random needs no target of its own, because Quest::Init swaps it for one of these three before
// the lookup.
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
    (void)ReadCost(r, "reward", info.reward);
    if (!r.Read("values", info.values)) return;
    // Errors are collected without leaving the loop, so one load names every difficulty that is
    // missing or not above 0.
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
    // Runs over 0 to 8, so None (100) needs no entry, while CompleteAllDaily does: Quest::Init
    // looks up its target before putting fixed values in place.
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
