#pragma once
// The four resources the game counts. The enumerator names are at once the store keys of the
// wallet's amounts, the sprite names of the inline resource icons in rich text, and the member
// names of resources inside saved quest rewards, so they must never be renamed.

#include "platform/content/EnumNames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vm {

enum class ResourceType : int32_t { Gold = 0, GoldKey = 1, Scroll = 2, Gem = 3 };
VM_ENUM_NAMES(ResourceType, Gold, GoldKey, Scroll, Gem);

// Every kind, in declaration order.
inline constexpr std::array<ResourceType, 4> kResourceTypes = {
    ResourceType::Gold, ResourceType::GoldKey, ResourceType::Scroll, ResourceType::Gem};

// "Gold", "GoldKey", "Scroll", "Gem"; "" for a value outside the enumeration.
constexpr std::string_view ResourceTypeName(ResourceType type) {
    switch (type) {
        case ResourceType::Gold:
            return "Gold";
        case ResourceType::GoldKey:
            return "GoldKey";
        case ResourceType::Scroll:
            return "Scroll";
        case ResourceType::Gem:
            return "Gem";
    }
    return "";
}

// The kind with that exact name, or nullopt.
constexpr std::optional<ResourceType> ParseResourceType(std::string_view name) {
    for (ResourceType type : kResourceTypes) {
        if (ResourceTypeName(type) == name) return type;
    }
    return std::nullopt;
}

}  // namespace vm
