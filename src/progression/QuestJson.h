#pragma once
// The saved form of the quest list (store key "Quests"): a JSON array, one object per quest in
// list order, members in this order:
//   {"questType":1,"quesDifficult":0,"progress":0.0,"maxProgress":4.0,
//    "reward":{"GetResources":{"Gold":100.0}},"currentState":1}
// Enums are their integer values; amounts are numbers with a decimal point (0 is 0.0), written
// in the shortest form that reads back as the same float; reward members are resource names in
// the reward's own order, which reading keeps. Every amount is finite: a NaN is written as 0 and
// an infinity as the largest float of its sign, and reading refuses a number that does not fit
// a float (1e39), so every text Write makes reads back.

#include "progression/Quest.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class QuestJson {
  public:
    static std::string Write(const std::vector<QuestPtr>& quests);
    // The list, or nullopt with `error` set when the text is not such a list (malformed JSON, a
    // missing or mistyped member, a value outside its enumeration, an unknown resource, a number
    // too large for a float).
    [[nodiscard]] static std::optional<std::vector<QuestPtr>> Read(std::string_view text,
                                                                   std::string& error);
};

}  // namespace vm
