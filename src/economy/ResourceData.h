#pragma once
// ResourceData: the wallet, and the configuration asset that holds the resource icons and the
// coin pickup template. It is the only place where amounts change; taking from it never checks
// affordability, so every caller tests first.
//
// `resources` is filled by the game data center at start with one new Resource per kind in
// declaration order; from then on it holds exactly the four kinds and the accessors expect
// one of them (a missing kind is a bug).

#include "economy/Cost.h"
#include "economy/Resource.h"
#include "economy/ResourceType.h"
#include "platform/content/ContentFile.h"
#include "platform/content/SerializedDictionary.h"
#include "platform/engine/Prefab.h"

#include <memory>
#include <span>
#include <string>
#include <utility>

namespace vm {

// ResourceType -> sprite name of the icon shown in plain image controls.
using ResourceIcons = SerializedDictionary<ResourceType, std::string>;
// ResourceType -> the registered resource; walked in declaration order of the kinds.
using ResourcesDic = SerializedDictionary<ResourceType, std::shared_ptr<Resource>>;

class ResourceData {
  public:
    using Pair = std::pair<ResourceType, float>;

    // The registered resource of that kind.
    Resource& GetResource(ResourceType type) const;
    // The amount held of that kind.
    float operator[](ResourceType type) const { return GetResource(type).GetAmount(); }
    // Registers `resource` under its kind, replacing an earlier one.
    void SetResource(std::shared_ptr<Resource> resource);

    // For each entry (or pair) in order: AddRes / RemoveRes on that kind.
    void Add(const Cost& cost);
    void Add(std::span<const Pair> tuples);
    void Add(Pair pair);
    void Remove(const Cost& cost);
    void Remove(std::span<const Pair> tuples);
    void Remove(Pair pair);

    // True when the wallet holds at least every entry of `cost`; an empty cost is covered.
    bool Covers(const Cost& cost) const;

    ResourceIcons icons;
    // The id of the coin pickup template (a Collectable). Templates load after the assets, so
    // the game data center looks it up when it builds the coin pool.
    std::string collectableId;
    PrefabPtr collectable;
    ResourcesDic resources;
};

// Reads the resources asset (icons for all four kinds, the optional coin template id); errors
// name the file and the field. `resources` is left empty: the game data center fills it.
[[nodiscard]] Result<std::shared_ptr<ResourceData>> LoadResourceData(
    std::string_view path = "config/resourceData.json",
    const ContentRoot& root = ContentRoot::Global());

template <>
struct ContentObject<ResourceData> {
    static void Read(ContentReader& r, ResourceData& data);
};

inline bool operator>=(const ResourceData& wallet, const Cost& cost) {
    return wallet.Covers(cost);
}

}  // namespace vm
