#pragma once
// Resource: the wallet's amount of one kind, persisted as a float under the kind's name
// ("Gold", "GoldKey", "Scroll", "Gem"), default 0. Amounts may hold fractions (equipment
// prices and the gold bonus are not whole numbers).
//
// Every write goes through to the store at once (it is not saved to disk here). ValueChanged
// is raised once after each change made through SetAmount, AddRes or RemoveRes.
// Not copyable: the wallet holds each resource by shared pointer.

#include "core/Savable.h"
#include "economy/ResourceType.h"
#include "platform/engine/Event.h"

#include <memory>

namespace vm {

class Resource {
  public:
    explicit Resource(ResourceType resourceType);
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    ResourceType GetType() const { return type; }
    float GetAmount() const { return amount->Value(); }
    void SetAmount(float value);
    // Adds `value`; Gold additions also advance the CollectGold daily quests by `value`.
    void AddRes(float value);
    // Takes `value`; a result below 0 is written as 0 (never below).
    void RemoveRes(float value);

    ResourceType type;
    std::shared_ptr<SavableFloat> amount;
    Event<> ValueChanged;
    // Any resource's AddRes, with its kind and the amount added (the gold quest follows it).
    static inline Event<ResourceType, float> Added;
};

}  // namespace vm
