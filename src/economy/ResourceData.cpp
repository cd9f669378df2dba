/*
 * Finds the resource of each kind and hands the amount on to it, so storing, flooring at 0 and
 * raising events stay in Resource. Costs and pair lists are applied entry by entry, with no
 * rollback.
 */
#include "economy/ResourceData.h"

#include "core/ConfigLoading.h"
#include "platform/engine/Assert.h"

#include <string>

namespace vm {

Resource& ResourceData::GetResource(ResourceType type) const {
    const std::shared_ptr<Resource>* resource = resources.Find(type);
    VM_ASSERT(resource && *resource);
    return **resource;
}

void ResourceData::SetResource(std::shared_ptr<Resource> resource) {
    VM_ASSERT(resource);
    // The kind is read before the pointer is moved from.
    const ResourceType type = resource->GetType();
    resources.insert_or_assign(type, std::move(resource));
}

void ResourceData::Add(const Cost& cost) {
    for (const auto& [type, amount] : cost.GetResources()) GetResource(type).AddRes(amount);
}

// A kind listed twice is added twice, with events for each pair.
void ResourceData::Add(std::span<const Pair> tuples) {
    for (const auto& [type, amount] : tuples) GetResource(type).AddRes(amount);
}

void ResourceData::Add(Pair pair) {
    GetResource(pair.first).AddRes(pair.second);
}

// A shortfall is silent: paying 30 from 20 leaves 0.
void ResourceData::Remove(const Cost& cost) {
    for (const auto& [type, amount] : cost.GetResources()) GetResource(type).RemoveRes(amount);
}

void ResourceData::Remove(std::span<const Pair> tuples) {
    for (const auto& [type, amount] : tuples) GetResource(type).RemoveRes(amount);
}

void ResourceData::Remove(Pair pair) {
    GetResource(pair.first).RemoveRes(pair.second);
}

bool ResourceData::Covers(const Cost& cost) const {
    for (const auto& [type, amount] : cost.GetResources()) {
        // The negated >= makes a NaN on either side count as not covered; holding exactly the
        // amount is enough.
        if (!((*this)[type] >= amount)) return false;
    }
    return true;
}

void ContentObject<ResourceData>::Read(ContentReader& r, ResourceData& data) {
    // Missing kinds are looked for only after Read returns true, so a failed read does not add
    // four more errors.
    if (r.Read("icons", data.icons)) {
        for (ResourceType type : kResourceTypes) {
            if (!data.icons.contains(type))
                r.Error("icons", "missing an icon for " + std::string(ResourceTypeName(type)));
        }
    }
    r.ReadOptional("collectable", data.collectableId);
}

Result<std::shared_ptr<ResourceData>> LoadResourceData(std::string_view path,
                                                       const ContentRoot& root) {
    return LoadSharedContent<ResourceData>(path, root);
}

}  // namespace vm
