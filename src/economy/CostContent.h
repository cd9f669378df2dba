#pragma once
// A cost in a content file: an object of resource names and amounts, {"Gem": 20}. Each name
// must be a resource kind and each amount a number of 0 or more; errors name the field.

#include "economy/Cost.h"
#include "platform/content/ContentReader.h"

#include <string_view>

namespace vm {

// Reads the cost at `key` into `cost` (entries added in file order); false when it is missing.
bool ReadCost(ContentReader& r, std::string_view key, Cost& cost);

}  // namespace vm
