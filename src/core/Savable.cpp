/*
 * Converts each typed value to and from its slot in the persistent store. SavableBase calls Read()
 * for the first load and Write() on each SetValue(). Apart from the int, values travel as text; a
 * text that does not parse is logged and replaced by the default, and the stored text stays as it
 * is until the next write.
 */
#include "core/Savable.h"

#include "core/JsonNumber.h"
#include "core/NumberText.h"
#include "platform/engine/Log.h"
#include "platform/store/Store.h"

#include <nlohmann/json.hpp>

namespace vm {
namespace {

void WarnUnreadable(const std::string& key, const std::string& text, const char* type) {
    Log::Warning("stored value \"{}\" of key {} is not a {}; using the default", text, key, type);
}

}  // namespace

int32_t SavableInt::Read() const { return Store::Get().GetInt(name, defaultValue); }
void SavableInt::Write(const int32_t& v) const { Store::Get().SetInt(name, v); }

float SavableFloat::Read() const {
    // The default takes the same path as a stored text: for an absent key a default of 12.5
    // becomes "12.5" and parses back to exactly 12.5.
    const std::string text = Store::Get().GetString(name, NumberText::ToText(defaultValue));
    if (auto v = NumberText::ParseFloat(text)) return *v;
    WarnUnreadable(name, text, "float");
    return defaultValue;
}
void SavableFloat::Write(const float& v) const {
    Store::Get().SetString(name, NumberText::ToText(v));
}

bool SavableBool::Read() const {
    const std::string text = Store::Get().GetString(name, "False");
    // The match is exact: "true" or "1" reads as false with a warning, "False" reads as false
    // silently.
    if (text == "True") return true;
    if (text != "False") WarnUnreadable(name, text, "bool");
    return false;
}
void SavableBool::Write(const bool& v) const { Store::Get().SetString(name, v ? "True" : "False"); }

int64_t SavableLong::Read() const {
    const std::string text = Store::Get().GetString(name, "0");
    if (auto v = NumberText::ParseInt64(text)) return *v;
    WarnUnreadable(name, text, "whole number");
    return 0;
}
void SavableLong::Write(const int64_t& v) const {
    Store::Get().SetString(name, std::to_string(v));
}

double SavableDouble::Read() const {
    const std::string text = Store::Get().GetString(name, "0");
    if (auto v = NumberText::ParseDouble(text)) return *v;
    WarnUnreadable(name, text, "number");
    return 0.0;
}
void SavableDouble::Write(const double& v) const {
    Store::Get().SetString(name, NumberText::ToText(v));
}

Vec3 SavableVector3::Read() const {
    const std::string text = Store::Get().GetString(name, "");
    if (text.empty()) return Vec3(0.0f);
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends at the warning below.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    // contains() has to come first, since operator[] on a const json does not check that the key
    // exists.
    if (j.is_object() && j.contains("x") && j.contains("y") && j.contains("z") &&
        j["x"].is_number() && j["y"].is_number() && j["z"].is_number()) {
        const auto x = FloatFromJson(j["x"].get<double>());
        const auto y = FloatFromJson(j["y"].get<double>());
        const auto z = FloatFromJson(j["z"].get<double>());
        // One component that does not convert rejects the whole vector; a partly read one is never
        // returned.
        if (x && y && z) return {*x, *y, *z};
    }
    WarnUnreadable(name, text, "vector");
    return Vec3(0.0f);
}
void SavableVector3::Write(const Vec3& v) const {
    nlohmann::ordered_json j;
    j["x"] = JsonNumber(v.x);
    j["y"] = JsonNumber(v.y);
    j["z"] = JsonNumber(v.z);
    Store::Get().SetString(name, j.dump());
}

}  // namespace vm
