/*
 * Holds amounts per resource and the price arithmetic on them. ResourcesMap is a short list
 * searched from the front that keeps insertion order, so the first Set of a resource decides its
 * place in the text output. AddCost, SubtractCost and Scale change the cost in place and return it
 * for chaining; comparisons and text functions only read.
 */
#include "economy/Cost.h"

#include "core/FloatExtension.h"
#include "economy/ResourceData.h"
#include "platform/engine/Assert.h"

#include <algorithm>
#include <cmath>

namespace vm {

// The pointer goes stale once Set appends a resource or Remove erases one.
const float* ResourcesMap::Find(ResourceType type) const {
    for (const auto& entry : entries_) {
        if (entry.first == type) return &entry.second;
    }
    return nullptr;
}

float* ResourcesMap::Find(ResourceType type) {
    // Casting const away is sound because this overload runs only on a non-const map.
    return const_cast<float*>(std::as_const(*this).Find(type));
}

void ResourcesMap::Set(ResourceType type, float amount) {
    if (float* existing = Find(type)) {
        *existing = amount;
        return;
    }
    entries_.emplace_back(type, amount);
}

bool ResourcesMap::Remove(ResourceType type) {
    return std::erase_if(entries_, [type](const Entry& e) { return e.first == type; }) > 0;
}

const Cost& Cost::Empty() {
    static const Cost empty;
    return empty;
}

float Cost::operator[](ResourceType type) const {
    const float* amount = resources_.Find(type);
    // A missing resource reads as 0, which lets AddCost and SubtractCost handle resources this
    // cost lacks.
    return amount ? *amount : 0.0f;
}

float Cost::GetMaxValueOneRes() const {
    const float* gold = resources_.Find(ResourceType::Gold);
    // Callers must make sure the cost has Gold, even if another resource is the largest.
    VM_CHECK(gold != nullptr, "Cost: GetMaxValueOneRes on a cost without Gold");
    float max = gold ? *gold : 0.0f;
    for (const auto& [type, amount] : resources_) max = std::max(max, amount);
    return max;
}

std::string ResourceIconTag(ResourceType type) {
    std::string tag = "<sprite=\"";
    tag += ResourceTypeName(type);
    tag += "\" index=0>";
    return tag;
}

std::string Cost::ToString() const {
    std::string text;
    for (const auto& [type, amount] : resources_) {
        text += ResourceIconTag(type);
        text += ' ';
        text += FloatExtension::Format(amount);
    }
    return text;
}

std::string Cost::ToColoredCost(const ResourceData& resourcesData, bool withMax,
                                bool withNewLine) const {
    std::string text;
    for (const auto& [type, amount] : resources_) {
        const float held = resourcesData[type];
        text += ResourceIconTag(type);
        text += " <color=";
        // Holding exactly the price counts as enough and shows white.
        text += amount <= held ? "white" : "#FF0000";
        text += '>';
        if (withMax) {
            text += FloatExtension::Format(held);
            text += '/';
        }
        text += FloatExtension::Format(amount);
        text += "</color> ";
        if (withNewLine) text += '\n';
    }
    return text;
}

Cost& Cost::AddCost(const Cost& b) {
    // Copy first: `b` may be this very cost.
    const ResourcesMap other = b.resources_;
    for (const auto& [type, amount] : other) resources_.Set(type, (*this)[type] + amount);
    return *this;
}

Cost& Cost::SubtractCost(const Cost& b) {
    const ResourcesMap other = b.resources_;
    // Nothing stops at zero: taking 5 Gem from a cost without Gem leaves an entry of -5.
    for (const auto& [type, amount] : other) resources_.Set(type, (*this)[type] - amount);
    return *this;
}

Cost& Cost::Scale(float factor) {
    ResourcesMap scaled;
    for (const auto& [type, amount] : resources_) {
        // With factor 0.5, an amount of 5 becomes 2 and 7 becomes 4.
        const float product = amount * factor;
        // The default rounding mode sends an exact half to the even neighbour.
        scaled.Set(type, std::nearbyint(product));
    }
    resources_ = std::move(scaled);
    return *this;
}

bool operator<(const Cost& a, const Cost& b) {
    // True when `b` has strictly more of every resource in `a`; extra resources in `b` are
    // ignored, and an empty `a` is always less.
    for (const auto& [type, amount] : a.GetResources()) {
        const float* other = b.GetResources().Find(type);
        if (!other || !(*other > amount)) return false;
    }
    return true;
}

bool operator>(const Cost& a, const Cost& b) {
    // Also walks the resources of `a`, so a > b is not the same as b < a: {Gold 5} > {Gold 3, Gem
    // 1} holds, but the reverse test fails on Gem.
    for (const auto& [type, amount] : a.GetResources()) {
        const float* other = b.GetResources().Find(type);
        if (!other || !(amount > *other)) return false;
    }
    return true;
}

}  // namespace vm
