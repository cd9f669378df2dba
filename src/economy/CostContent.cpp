/*
 * Turns a JSON object of resource names into cost entries; a bad entry is reported and not set,
 * and no branch leaves the loop early.
 */
#include "economy/CostContent.h"

#include "economy/ResourceType.h"

namespace vm {

bool ReadCost(ContentReader& r, std::string_view key, Cost& cost) {
    return r.ReadObject(key, [&](ContentReader& entries) {
        entries.AllowUnknownFields();  // the members are resource names, checked below
        for (const auto& [name, amount] : entries.node()->items()) {
            const auto type = ParseResourceType(name);
            // The number test comes before the range test, so text never reaches get<double>.
            if (!type) {
                entries.Error(name, "unknown resource (known: Gold, GoldKey, Scroll, Gem)");
            } else if (!amount.is_number() || amount.get<double>() < 0.0) {
                entries.Error(name, "expected an amount of 0 or more");
            } else {
                cost.Set(*type, amount.get<float>());
            }
        }
    });
}

}  // namespace vm
