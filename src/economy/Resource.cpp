/*
 * Changes one stored amount first and raises the events afterwards, so a listener that reads the
 * resource sees the new value.
 */
#include "economy/Resource.h"

#include <string>

namespace vm {

Resource::Resource(ResourceType resourceType)
    : type(resourceType),
      amount(std::make_shared<SavableFloat>(std::string(ResourceTypeName(resourceType)), 0.0f)) {}

void Resource::SetAmount(float value) {
    amount->SetValue(value);
    ValueChanged.Raise();
}

void Resource::AddRes(float value) {
    amount->SetValue(amount->Value() + value);
    Added.Raise(type, value);
    ValueChanged.Raise();
}

void Resource::RemoveRes(float value) {
    amount->SetValue(amount->Value() - value);
    // Taking 8 from 5 stores -3, then 0; ValueChanged listeners see only the 0.
    if (amount->Value() < 0.0f) amount->SetValue(0.0f);
    ValueChanged.Raise();
}

}  // namespace vm
