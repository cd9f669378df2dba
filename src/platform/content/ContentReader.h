#pragma once
// ContentReader: a cursor over one node of a content file that reads typed fields and collects
// every problem as "file: /json/path: what was expected" instead of stopping at the first.
//
//   ContentReader r = file.Reader(errors);
//   r.Read("speed", speed);                 // required: missing or mistyped is an error
//   r.ReadOptional("range", range);         // absent keeps the current value
//   r.ReadObject("drop", [&](ContentReader& d) { d.Read("gold", gold); });
//   r.ForEach("waves", [&](ContentReader& w) { ... });
//   r.Finish();                             // fields nobody asked for are errors (typos)
//
// Types read: int, float, double, bool, std::string, Vec2, Vec3 ([x, y, z] or {"x","y","z"}),
// enums with EnumNames (by name), std::vector of any of them, and any type with a ContentObject
// (an object read field by field) or ContentValue (one JSON value) specialisation.
// A reader below a missing or mistyped field is invalid: its reads do nothing and report
// nothing, so one mistake gives one error. Readers do not own the JSON or the error list.

#include "platform/content/EnumNames.h"
#include "platform/engine/Math.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vm {

class ContentReader;

// One JSON value as T. Specialise with
//   static bool Read(const nlohmann::json&, T&);       // false when the value has the wrong form
//   static std::string Expected();                     // "a number", for messages
//   static nlohmann::json Write(const T&);             // for saves (optional)
//   static void Check(ContentReader&, const T&);       // further checks with errors (optional)
template <class T>
struct ContentValue;

// An object read field by field. Specialise with static void Read(ContentReader&, T&).
// Fields the reader did not ask for are reported as unknown afterwards.
template <class T>
struct ContentObject;

template <class T>
concept ContentValueType = requires(const nlohmann::json& j, T& v) {
    { ContentValue<T>::Read(j, v) } -> std::same_as<bool>;
    { ContentValue<T>::Expected() } -> std::convertible_to<std::string>;
};

template <class T>
concept ContentObjectType = requires(ContentReader& r, T& v) {
    ContentObject<T>::Read(r, v);
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace detail

// "a number", "an array of integers"... for any readable type.
template <class T>
std::string ContentExpected() {
    if constexpr (detail::IsVector<T>::value)
        return "an array of " + ContentExpected<typename T::value_type>();
    else if constexpr (ContentObjectType<T>)
        return "an object";
    else
        return ContentValue<T>::Expected();
}

// The one-line form of every content error.
std::string FormatContentError(std::string_view file, std::string_view path,
                               std::string_view message);
// A short description of a JSON value for "got ..." ("\"fast\"", "3.5", "an object").
std::string DescribeJson(const nlohmann::json& value);

class ContentReader {
  public:
    // A reader over `node` (null: an invalid reader), named `file` and `path` in messages.
    ContentReader(const nlohmann::json* node, std::string file, std::string path,
                  std::vector<std::string>* errors);

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    const nlohmann::json* node() const { return node_; }
    bool valid() const { return node_ != nullptr; }
    bool Has(std::string_view key) const;
    // Errors recorded so far by every reader sharing this error list.
    std::size_t errorCount() const { return errors_ ? errors_->size() : 0; }
    // The error list this reader records into (may be null).
    std::vector<std::string>* errorList() const { return errors_; }

    // ---- fields of an object node; each returns whether a valid value was stored
    template <class T>
    bool Read(std::string_view key, T& out) {
        return Field(key, true, &ContentExpected<T>).As(out);
    }
    template <class T>
    bool ReadOptional(std::string_view key, T& out) {
        return Field(key, false, &ContentExpected<T>).As(out);
    }
    // A number that must lie in [min, max]; outside it is an error naming both ends. Absent
    // and optional keeps `out` (and returns false, as ReadOptional does).
    template <class T>
    bool ReadInRange(std::string_view key, T& out, T min, T max, bool required = true) {
        T value = out;
        if (!(required ? Read(key, value) : ReadOptional(key, value))) return false;
        if (!(value >= min && value <= max)) {
            Error(key, RangeMessage(double(min), double(max), double(value)));
            return false;
        }
        out = value;
        return true;
    }
    // "must be between 0 and 100, got 250": the message of a value out of its range.
    static std::string RangeMessage(double min, double max, double value);
    // A string that must be one of `names`.
    bool ReadOneOf(std::string_view key, std::initializer_list<std::string_view> names,
                   std::string& out, bool required = true);
    // fn(ContentReader&) on the object at `key`; its unknown fields are reported afterwards.
    template <class F>
    bool ReadObject(std::string_view key, F&& fn, bool required = true) {
        ContentReader child = Field(key, required, [] { return std::string("an object"); });
        if (!child.valid()) return false;
        const std::size_t before = errorCount();
        if (!child.node_->is_object()) return child.Mismatch("an object");
        fn(child);
        child.Finish();
        return errorCount() == before;
    }
    // fn(ContentReader& element) for each element of the array at `key`; elements that are
    // objects have their unknown fields reported after fn.
    template <class F>
    bool ForEach(std::string_view key, F&& fn, bool required = true) {
        ContentReader child = Field(key, required, [] { return std::string("an array"); });
        if (!child.valid()) return false;
        return child.ForEachElement(std::forward<F>(fn));
    }
    // Marks `key` as a known extension field: it may be present without anyone reading it.
    void Allow(std::string_view key) { MarkKnown(key); }
    void AllowUnknownFields() { allowUnknown_ = true; }
    // Reports every field of this object that no read asked for. Runs once.
    void Finish();

    // ---- this node itself
    template <class T>
    bool As(T& out);
    template <class F>
    bool ForEachElement(F&& fn) {
        if (!node_) return false;
        if (!node_->is_array()) return Mismatch("an array");
        const std::size_t before = errorCount();
        for (std::size_t i = 0; i < node_->size(); ++i) {
            ContentReader element = Element(i);
            fn(element);
            element.Finish();
        }
        return errorCount() == before;
    }

    // Records an error at this node, or at its field `key`.
    void Error(std::string_view message) const;
    void Error(std::string_view key, std::string_view message) const;

  protected:
    void SetErrorList(std::vector<std::string>* errors) { errors_ = errors; }

  private:
    using ExpectedFn = std::string (*)();
    ContentReader Field(std::string_view key, bool required, ExpectedFn expected);
    ContentReader Element(std::size_t index) const;
    void MarkKnown(std::string_view key);
    // "expected <what>, got <value>"; always false.
    bool Mismatch(std::string_view expected) const;

    const nlohmann::json* node_;
    std::string file_;
    std::string path_;
    std::vector<std::string>* errors_;
    std::vector<std::string> known_;
    bool allowUnknown_ = false;
    bool finished_ = false;
};

template <class T>
bool ContentReader::As(T& out) {
    if (!node_) return false;
    const std::size_t before = errorCount();
    if constexpr (detail::IsVector<T>::value) {
        if (!node_->is_array()) return Mismatch("an array");
        T values;
        values.reserve(node_->size());
        for (std::size_t i = 0; i < node_->size(); ++i) {
            typename T::value_type v{};
            Element(i).As(v);
            values.push_back(std::move(v));
        }
        if (errorCount() != before) return false;
        out = std::move(values);
        return true;
    } else if constexpr (ContentObjectType<T>) {
        if (!node_->is_object()) return Mismatch("an object");
        ContentObject<T>::Read(*this, out);
        Finish();
        return errorCount() == before;
    } else {
        static_assert(ContentValueType<T>, "no ContentValue or ContentObject for this type");
        T value = out;
        if (!ContentValue<T>::Read(*node_, value)) return Mismatch(ContentValue<T>::Expected());
        if constexpr (requires { ContentValue<T>::Check(*this, value); })
            ContentValue<T>::Check(*this, value);
        if (errorCount() != before) return false;
        out = std::move(value);
        return true;
    }
}

// ---- the value types every reader knows

template <>
struct ContentValue<int> {
    static bool Read(const nlohmann::json& j, int& out);
    static std::string Expected() { return "an integer"; }
    static nlohmann::json Write(int v) { return v; }
};
template <>
struct ContentValue<float> {
    static bool Read(const nlohmann::json& j, float& out);
    static std::string Expected() { return "a number"; }
    static nlohmann::json Write(float v) { return v; }
};
template <>
struct ContentValue<double> {
    static bool Read(const nlohmann::json& j, double& out);
    static std::string Expected() { return "a number"; }
    static nlohmann::json Write(double v) { return v; }
};
template <>
struct ContentValue<bool> {
    static bool Read(const nlohmann::json& j, bool& out);
    static std::string Expected() { return "true or false"; }
    static nlohmann::json Write(bool v) { return v; }
};
template <>
struct ContentValue<std::string> {
    static bool Read(const nlohmann::json& j, std::string& out);
    static std::string Expected() { return "a string"; }
    static nlohmann::json Write(const std::string& v) { return v; }
};
template <>
struct ContentValue<Vec2> {
    static bool Read(const nlohmann::json& j, Vec2& out);
    static std::string Expected() { return "a vector [x, y] or {\"x\", \"y\"}"; }
    static nlohmann::json Write(const Vec2& v) { return {v.x, v.y}; }
};
template <>
struct ContentValue<Vec3> {
    static bool Read(const nlohmann::json& j, Vec3& out);
    static std::string Expected() { return "a vector [x, y, z] or {\"x\", \"y\", \"z\"}"; }
    static nlohmann::json Write(const Vec3& v) { return {v.x, v.y, v.z}; }
};
// Enums by name.
template <NamedEnum E>
struct ContentValue<E> {
    static bool Read(const nlohmann::json& j, E& out) {
        if (!j.is_string()) return false;
        auto value = EnumFromName<E>(j.get_ref<const std::string&>());
        if (value) out = *value;
        return value.has_value();
    }
    static std::string Expected() { return "one of " + EnumNameList<E>(); }
    static nlohmann::json Write(E v) { return std::string(EnumName(v)); }
};

// The JSON form of a value (and arrays of values) for saves: enums by name, vectors as arrays.
template <class T>
nlohmann::json ToContentJson(const T& value) {
    if constexpr (detail::IsVector<T>::value) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& v : value) out.push_back(ToContentJson(v));
        return out;
    } else {
        return ContentValue<T>::Write(value);
    }
}

}  // namespace vm
