/*
 * Turns the quest list into its saved JSON text and back. Write builds one object per quest in an
 * ordered JSON type, which keeps members in the order they are added. Read checks each member
 * through the small helpers above it, which return false and leave a message that names the
 * member. One bad quest rejects the whole list, and the manager then stores the text under another
 * key and makes a fresh set.
 */
#include "progression/QuestJson.h"

#include "core/JsonNumber.h"

#include <nlohmann/json.hpp>

namespace vm {
namespace {

using Json = nlohmann::ordered_json;

// Only a JSON integer passes: 4 is accepted, while 4.0 and "4" are refused.
bool ReadInt(const Json& q, const char* key, int& out, std::string& error) {
    auto it = q.find(key);
    if (it == q.end() || !it->is_number_integer()) {
        error = std::string(key) + ": expected an integer";
        return false;
    }
    out = it->get<int>();
    return true;
}

// Whole numbers pass as well, so 4 reads as 4.0f. The value is taken as a double first, so that
// one beyond the range of a float can be detected and refused.
bool ReadFloat(const Json& q, const char* key, float& out, std::string& error) {
    auto it = q.find(key);
    if (it == q.end() || !it->is_number()) {
        error = std::string(key) + ": expected a number";
        return false;
    }
    const auto value = FloatFromJson(it->get<double>());
    if (!value) {
        error = std::string(key) + ": " + it->dump() + " is out of range";
        return false;
    }
    out = *value;
    return true;
}

// A number is valid when the enumeration has a name for it. For QuestType, 8 and 100 pass but 9
// does not, so a new enumerator must also be added to VM_ENUM_NAMES or its saves will be refused.
template <class E>
bool ReadEnum(const Json& q, const char* key, E& out, std::string& error) {
    int value = 0;
    if (!ReadInt(q, key, value, error)) return false;
    if (EnumName(E(value)).empty()) {
        error = std::string(key) + ": " + std::to_string(value) + " is not a valid value";
        return false;
    }
    out = E(value);
    return true;
}

bool ReadReward(const Json& q, Cost& out, std::string& error) {
    auto reward = q.find("reward");
    if (reward == q.end() || !reward->is_object()) {
        error = "reward: expected an object";
        return false;
    }
    auto resources = reward->find("GetResources");
    if (resources == reward->end() || !resources->is_object()) {
        error = "reward/GetResources: expected an object";
        return false;
    }
    // Items come in text order and are set in that order, which keeps the reward's own order
    // across a save and load.
    for (const auto& [name, amount] : resources->items()) {
        auto type = ParseResourceType(name);
        if (!type || !amount.is_number()) {
            error = "reward/GetResources/" + name + ": expected an amount of a known resource";
            return false;
        }
        const auto value = FloatFromJson(amount.get<double>());
        if (!value) {
            error = "reward/GetResources/" + name + ": " + amount.dump() + " is out of range";
            return false;
        }
        out.Set(*type, *value);
    }
    return true;
}

}  // namespace

std::string QuestJson::Write(const std::vector<QuestPtr>& quests) {
    Json list = Json::array();
    for (const auto& quest : quests) {
        Json resources = Json::object();
        for (const auto& [type, amount] : quest->reward.GetResources())
            resources[std::string(ResourceTypeName(type))] = JsonNumber(amount);
        Json q;
        q["questType"] = int(quest->questType);
        q["quesDifficult"] = int(quest->quesDifficult);
        q["progress"] = JsonNumber(quest->progress);
        q["maxProgress"] = JsonNumber(quest->maxProgress);
        // The nested braces make an object with the single member GetResources, the shape
        // ReadReward expects.
        q["reward"] = Json{{"GetResources", std::move(resources)}};
        q["currentState"] = int(quest->currentState);
        list.push_back(std::move(q));
    }
    return list.dump();
}

std::optional<std::vector<QuestPtr>> QuestJson::Read(std::string_view text, std::string& error) {
    // The false argument turns exceptions off, so malformed text comes back as a discarded value
    // that is tested next.
    Json list = Json::parse(text, nullptr, false);
    if (list.is_discarded()) {
        error = "malformed JSON";
        return std::nullopt;
    }
    // An empty array passes this test and gives an empty list, not nullopt.
    if (!list.is_array()) {
        error = "expected an array of quests";
        return std::nullopt;
    }
    std::vector<QuestPtr> quests;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& q = list[i];
        auto quest = std::make_shared<Quest>();
        std::string what;
        // The chain stops at the first failure, so the message is about that member, as in "quest
        // 2: progress: expected a number". It stays empty only when the element is not an object,
        // which the error text below relies on.
        const bool ok = q.is_object() && ReadEnum(q, "questType", quest->questType, what) &&
                        ReadEnum(q, "quesDifficult", quest->quesDifficult, what) &&
                        ReadFloat(q, "progress", quest->progress, what) &&
                        ReadFloat(q, "maxProgress", quest->maxProgress, what) &&
                        ReadReward(q, quest->reward, what) &&
                        ReadEnum(q, "currentState", quest->currentState, what);
        if (!ok) {
            error =
                "quest " + std::to_string(i) + ": " + (what.empty() ? "expected an object" : what);
            return std::nullopt;
        }
        quests.push_back(std::move(quest));
    }
    return quests;
}

}  // namespace vm
