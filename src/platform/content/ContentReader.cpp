/*
 * Turns the fields of a JSON node into typed values and gathers the problems found as text lines
 * in a list the caller owns. A read goes through Field, which makes a child reader one path step
 * deeper, then through As, which hands a plain value to the ContentValue readers below. A child
 * without a node stays silent, so one mistake gives one message. Field also notes the key asked
 * for, and Finish compares those notes with the object's own keys, so it has to run after the last
 * read.
 */
#include "platform/content/ContentReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vm {

std::string FormatContentError(std::string_view file, std::string_view path,
                               std::string_view message) {
    std::string line(file.empty() ? std::string_view("<code>") : file);
    line += ": ";
    // The top node has an empty path and is shown as "/"; deeper ones look like "/waves/2/gold".
    line += path.empty() ? std::string_view("/") : path;
    line += ": ";
    line += message;
    return line;
}

std::string DescribeJson(const nlohmann::json& value) {
    constexpr std::size_t kLongest = 40;
    switch (value.type()) {
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array: {
            std::string text = value.dump();
            // A long array is cut down to its element count, such as "an array of 12".
            return text.size() <= kLongest ? text : "an array of " + std::to_string(value.size());
        }
        case nlohmann::json::value_t::string: {
            std::string text = value.dump();
            // Keeps 36 characters and adds three dots and a closing quote, 40 in all; the opening
            // quote is part of the dump.
            if (text.size() > kLongest) text = text.substr(0, kLongest - 4) + "...\"";
            return text;
        }
        default:
            return value.dump();
    }
}

ContentReader::ContentReader(const nlohmann::json* node, std::string file, std::string path,
                             std::vector<std::string>* errors)
    : node_(node), file_(std::move(file)), path_(std::move(path)), errors_(errors) {}

bool ContentReader::Has(std::string_view key) const {
    return node_ && node_->is_object() && node_->contains(key);
}

ContentReader ContentReader::Field(std::string_view key, bool required, ExpectedFn expected) {
    // Noted before the lookup, so a key that is absent or has the wrong type still counts as known
    // in Finish.
    MarkKnown(key);
    ContentReader child(nullptr, file_, path_ + "/" + std::string(key), errors_);
    if (!node_) return child;
    if (!node_->is_object()) {
        // Report the container once, then read nothing more from it.
        Mismatch("an object");
        // Clearing the node makes later reads return at the check above and Finish do nothing, so
        // the wrong container is reported a single time.
        node_ = nullptr;
        return child;
    }
    auto it = node_->find(key);
    if (it == node_->end()) {
        // Reported through the child so that the path ends in the missing key. The expected text
        // comes from a function and is built only when it is needed.
        if (required) child.Error("missing, expected " + expected());
        return child;
    }
    child.node_ = &*it;
    return child;
}

ContentReader ContentReader::Element(std::size_t index) const {
    // The index is not checked here; callers loop below the array's size.
    return ContentReader(&(*node_)[index], file_, path_ + "/" + std::to_string(index), errors_);
}

void ContentReader::MarkKnown(std::string_view key) {
    // Keeps each key once, so reading a field twice does not repeat it in the hint that Finish
    // prints.
    if (std::find(known_.begin(), known_.end(), key) == known_.end()) known_.emplace_back(key);
}

bool ContentReader::ReadOneOf(std::string_view key, std::initializer_list<std::string_view> names,
                              std::string& out, bool required) {
    ContentReader child = Field(key, required, [] { return std::string("a string"); });
    std::string value;
    // A missing or mistyped field has already been handled by Field or As, so nothing is added
    // here.
    if (!child.As(value)) return false;
    if (std::find(names.begin(), names.end(), value) == names.end()) {
        std::string list;
        for (auto n : names) list += (list.empty() ? "" : ", ") + std::string(n);
        return child.Mismatch("one of " + list);
    }
    // Reached only for a listed name; on failure the caller's value stays as it was.
    out = std::move(value);
    return true;
}

void ContentReader::Finish() {
    // The flag matters because As finishes an object itself and ForEachElement finishes the same
    // element again; without it, unknown fields would be reported twice.
    if (finished_ || !node_ || !node_->is_object()) return;
    finished_ = true;
    if (allowUnknown_) return;
    // Sorted in a copy, so the hint does not depend on the order in which fields were read.
    std::vector<std::string> sorted = known_;
    std::sort(sorted.begin(), sorted.end());
    std::string hint;
    for (const auto& k : sorted) hint += (hint.empty() ? "" : ", ") + k;
    hint = hint.empty() ? " (this object takes no fields)" : " (known fields: " + hint + ")";
    for (auto it = node_->begin(); it != node_->end(); ++it)
        if (std::find(known_.begin(), known_.end(), it.key()) == known_.end())
            Error(it.key(), "unknown field" + hint);
}

std::string ContentReader::RangeMessage(double min, double max, double value) {
    return "must be between " + DescribeJson(min) + " and " + DescribeJson(max) + ", got " +
           DescribeJson(value);
}

void ContentReader::Error(std::string_view message) const {
    if (errors_) errors_->push_back(FormatContentError(file_, path_, message));
}

void ContentReader::Error(std::string_view key, std::string_view message) const {
    if (errors_)
        errors_->push_back(FormatContentError(file_, path_ + "/" + std::string(key), message));
}

bool ContentReader::Mismatch(std::string_view expected) const {
    // Needs a valid reader, as the node is dereferenced to describe what was found.
    Error("expected " + std::string(expected) + ", got " + DescribeJson(*node_));
    return false;
}

// ---- value types

bool ContentValue<int>::Read(const nlohmann::json& j, int& out) {
    if (j.is_number_integer()) {
        // Read into a wider type and compared before narrowing, so 3000000000 is refused.
        const auto v = j.get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return false;
        out = int(v);
        return true;
    }
    if (j.is_number_unsigned()) {
        const auto v = j.get<unsigned long long>();
        if (v > unsigned(std::numeric_limits<int>::max())) return false;
        out = int(v);
        return true;
    }
    // 3.0 is an integer written by someone who thinks in numbers; 3.5 is not.
    if (j.is_number_float()) {
        const double v = j.get<double>();
        // NaN fails the first test, since it never equals itself. The limits are tested before the
        // cast because converting an out-of-range double to int is undefined.
        if (v != std::floor(v) || v < std::numeric_limits<int>::min() ||
            v > std::numeric_limits<int>::max())
            return false;
        out = int(v);
        return true;
    }
    return false;
}

bool ContentValue<double>::Read(const nlohmann::json& j, double& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    // NaN and infinity are refused, and out is written only after the test.
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

// A number too large for a float (1e39) would turn into an infinity: it is refused.
bool ContentValue<float>::Read(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    const float v = j.get<float>();
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ContentValue<bool>::Read(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool ContentValue<std::string>::Read(const nlohmann::json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

namespace {
// [x, y, ...] or {"x": .., "y": .., ...} with exactly `n` numbers.
bool ReadComponents(const nlohmann::json& j, float* out, std::size_t n) {
    // Component i of the output takes its name from here, so n can be at most 3.
    static constexpr const char* kAxes[] = {"x", "y", "z"};
    if (j.is_array()) {
        if (j.size() != n) return false;
        for (std::size_t i = 0; i < n; ++i)
            if (!ContentValue<float>::Read(j[i], out[i])) return false;
        return true;
    }
    if (j.is_object()) {
        // With the size equal to n and each axis found below, no extra key can slip in:
        // {"x":1,"y":2,"w":3} has three keys but fails for want of "z".
        if (j.size() != n) return false;
        for (std::size_t i = 0; i < n; ++i) {
            auto it = j.find(kAxes[i]);
            if (it == j.end() || !ContentValue<float>::Read(*it, out[i])) return false;
        }
        return true;
    }
    return false;
}
}  // namespace

bool ContentValue<Vec2>::Read(const nlohmann::json& j, Vec2& out) {
    // ReadComponents may fill some components before it fails; the local array keeps such a
    // partial result away from out.
    float v[2];
    if (!ReadComponents(j, v, 2)) return false;
    out = Vec2(v[0], v[1]);
    return true;
}

bool ContentValue<Vec3>::Read(const nlohmann::json& j, Vec3& out) {
    float v[3];
    if (!ReadComponents(j, v, 3)) return false;
    out = Vec3(v[0], v[1], v[2]);
    return true;
}

}  // namespace vm
