#pragma once
// Cost: a set of amounts of several resources (a price, a reward, an amount to show).
//
// The entries keep the order in which their kinds were first added; every walk over a cost
// (printing, paying, comparing, adding) follows it. A cost owns its entries: copies never
// share them. Balance returns a new cost on every call; costs held by configuration assets
// are shared and only read.
//
// The arithmetic operators change their left operand and return it (the game's costs have
// always worked this way): `price * 0.5f` halves `price` itself. On a temporary they return
// the changed temporary by value.

#include "economy/ResourceType.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace vm {

class ResourceData;

// Insertion-ordered map ResourceType -> amount. Setting a kind already present replaces its
// amount in place.
class ResourcesMap {
  public:
    using Entry = std::pair<ResourceType, float>;

    ResourcesMap() = default;
    ResourcesMap(std::initializer_list<Entry> entries) {
        for (const auto& [type, amount] : entries) Set(type, amount);
    }

    bool Contains(ResourceType type) const { return Find(type) != nullptr; }
    // The amount, or nullptr when the kind is absent. Invalidated by Set and Remove.
    const float* Find(ResourceType type) const;
    float* Find(ResourceType type);
    void Set(ResourceType type, float amount);
    // Removes the kind if present; returns whether it was.
    bool Remove(ResourceType type);
    void Clear() { entries_.clear(); }

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const ResourcesMap&, const ResourcesMap&) = default;

  private:
    std::vector<Entry> entries_;
};

class Cost {
  public:
    Cost() = default;
    Cost(const Cost&) = default;
    Cost(Cost&&) noexcept = default;
    Cost& operator=(const Cost&) = default;
    Cost& operator=(Cost&&) noexcept = default;
    explicit Cost(ResourcesMap resources) : resources_(std::move(resources)) {}
    explicit Cost(std::pair<ResourceType, float> pair) { resources_.Set(pair.first, pair.second); }
    Cost(std::initializer_list<ResourcesMap::Entry> entries) : resources_(entries) {}

    // The shared empty cost, made on first use. Read only.
    static const Cost& Empty();

    // The cost's own entries, not a copy.
    const ResourcesMap& GetResources() const { return resources_; }
    ResourcesMap& GetResources() { return resources_; }

    // The amount of `type`, or 0 when absent (the kind is not added).
    float operator[](ResourceType type) const;
    // Adds the entry or replaces its amount.
    void Set(ResourceType type, float amount) { resources_.Set(type, amount); }
    void RemoveRes(ResourceType type) { resources_.Remove(type); }

    // The largest amount among the entries, starting from the Gold entry, which the cost must
    // hold (a cost without Gold logs an error and starts from 0).
    float GetMaxValueOneRes() const;

    // Each entry: the icon tag, a space and the amount in the short number form. "" if empty.
    std::string ToString() const;
    // Each entry: icon tag, " <color=", "white" when the wallet holds at least the amount,
    // otherwise "#FF0000", ">", [held "/"] amount, "</color> ", [a line break].
    std::string ToColoredCost(const ResourceData& resourcesData, bool withMax,
                              bool withNewLine) const;

    // For each entry of `b` in order: this[kind] += amount. Returns *this.
    Cost& AddCost(const Cost& b);
    // The same with subtraction; amounts may become negative.
    Cost& SubtractCost(const Cost& b);
    // Every amount becomes amount * factor rounded to a whole number, halves to even.
    Cost& Scale(float factor);

    friend bool operator==(const Cost&, const Cost&) = default;

  private:
    ResourcesMap resources_;
};

// The inline icon of a kind in rich text: <sprite="Gold" index=0>.
std::string ResourceIconTag(ResourceType type);

inline Cost& operator+(Cost& a, const Cost& b) {
    return a.AddCost(b);
}
inline Cost operator+(Cost&& a, const Cost& b) {
    return std::move(a.AddCost(b));
}
inline Cost& operator-(Cost& a, const Cost& b) {
    return a.SubtractCost(b);
}
inline Cost operator-(Cost&& a, const Cost& b) {
    return std::move(a.SubtractCost(b));
}
inline Cost& operator*(Cost& a, float factor) {
    return a.Scale(factor);
}
inline Cost operator*(Cost&& a, float factor) {
    return std::move(a.Scale(factor));
}

// True when every entry of `a` is present in `b` with a strictly greater amount there;
// entries of `b` that `a` lacks are not looked at. An empty `a` gives true.
bool operator<(const Cost& a, const Cost& b);
// True when every entry of `a` is present in `b` with a strictly smaller amount there, the
// mirror of `<`: 20 Gold and 5 Gem is not greater than 10 Gold, since Gem is missing from the
// right side. An empty `a` gives true.
bool operator>(const Cost& a, const Cost& b);

}  // namespace vm
