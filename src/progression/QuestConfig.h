#pragma once
// QuestConfig: the designers' numbers of the daily quests, from content/config/quests.json:
//   {"questData": {"keyData": ["CollectChest", ...],
//                  "valueData": [{"reward": {"Gold": 100}, "values": {"keyData": ["Easy",
//                                 "Medium", "Hard"], "valueData": [1, 2, 4]}}, ...]}}
// Checked at load: every kind from CollectChest to CompleteAllDaily has an entry with a target
// above 0 for Easy, Medium and Hard; reward amounts name resources and are not negative.
// Only the reward's Gold is read, as the base reward (a reward without Gold gives 0).

#include "economy/Cost.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/Result.h"
#include "platform/content/SerializedDictionary.h"
#include "progression/QuestTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

using DifficultValues = SerializedDictionary<QuesDifficult, int32_t>;

struct QuestInfo {
    Cost reward;
    DifficultValues values;  // target per difficulty
};

using QuestDic = SerializedDictionary<QuestType, QuestInfo>;

struct QuestConfig {
    static constexpr std::string_view kFile = "config/quests.json";

    [[nodiscard]] static Result<QuestConfig> Load(const ContentRoot& root = ContentRoot::Global());
    [[nodiscard]] static Result<QuestConfig> Parse(std::string_view text, std::string name);

    QuestDic questData;
};

template <>
struct ContentObject<QuestInfo> {
    static void Read(ContentReader& r, QuestInfo& info);
};
template <>
struct ContentObject<QuestConfig> {
    static void Read(ContentReader& r, QuestConfig& config);
};

}  // namespace vm
