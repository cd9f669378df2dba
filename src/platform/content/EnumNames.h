#pragma once
// Names of an enumeration's values, declared once and used wherever an enum meets text:
// content files name enum values ("Copper"), saves write them, keys are built from them.
//
// Declare them at namespace vm scope, after the enum:
//     enum class Metal { Copper = 0, Iron = 1, Tin = 2 };
//     VM_ENUM_NAMES(Metal, Copper, Iron, Tin);
// or, for names that differ from the enumerators, specialise EnumNames by hand with two arrays
// of the same length, `values` and `names`.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace vm {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
    EnumNames<E>::names;
};

namespace detail {
// Splits the macro's "A, B, C" into its names.
template <std::size_t N>
constexpr std::array<std::string_view, N> SplitEnumNames(std::string_view text) {
    std::array<std::string_view, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        out[i] = part;
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return out;
}
}  // namespace detail

// The name of `value`; empty for a value without one.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto& values = EnumNames<E>::values;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == value) return EnumNames<E>::names[i];
    return {};
}

// The value named `name` (exact, case-sensitive); nothing for an unknown name.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return EnumNames<E>::values[i];
    return std::nullopt;
}

// "Copper, Iron, Tin", for messages.
template <NamedEnum E>
std::string EnumNameList() {
    std::string out;
    for (auto name : EnumNames<E>::names) {
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

}  // namespace vm

#define VM_ENUM_NAMES(Enum, ...)                                                                 \
    template <>                                                                                  \
    struct EnumNames<Enum> {                                                                     \
        using enum Enum;                                                                         \
        static constexpr std::array values{__VA_ARGS__};                                         \
        static constexpr auto names = ::vm::detail::SplitEnumNames<values.size()>(#__VA_ARGS__); \
    }
