#include "economy/ResourceData.h"

#include "platform/engine/Assert.h"

namespace vm {

Resource& ResourceData::GetResource(ResourceType type) const {
    auto it = resources.find(type);
    VM_ASSERT(it != resources.end() && it->second);
    return *it->second;
}

void ResourceData::SetResource(std::shared_ptr<Resource> resource) {
    VM_ASSERT(resource);
    const ResourceType type = resource->GetType();
    resources[type] = std::move(resource);
}

void ResourceData::Add(const Cost& cost) {
    for (const auto& [type, amount] : cost.GetResources()) GetResource(type).AddRes(amount);
}

void ResourceData::Add(std::span<const Pair> tuples) {
    for (const auto& [type, amount] : tuples) GetResource(type).AddRes(amount);
}

void ResourceData::Add(Pair pair) {
    GetResource(pair.first).AddRes(pair.second);
}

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
        if (!((*this)[type] >= amount)) return false;
    }
    return true;
}

}  // namespace vm
