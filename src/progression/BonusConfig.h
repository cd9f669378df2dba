#pragma once
// BonusConfig: the timed bonuses asset (content/config/bonusConfig.json): per kind the name the
// pickup shows, the panel icon and the duration in seconds. Every kind must have an entry.

#include "platform/content/ContentFile.h"
#include "platform/content/SerializedDictionary.h"
#include "progression/BonusType.h"

#include <memory>
#include <string>
#include <string_view>

namespace vm {

struct BonusDataItem {
    std::string name;   // shown raw when a non-Gold pickup is collected
    std::string icon;   // sprite of the panel slot
    float time = 0.0f;  // seconds
};

using DataItems = SerializedDictionary<BonusType, BonusDataItem>;

class BonusConfig {
  public:
    DataItems bonusDataItems;

    // The entry of `type`; a zeroed one when missing (never for a loaded asset).
    const BonusDataItem& Get(BonusType type) const;
    float TimeOf(BonusType type) const { return Get(type).time; }
};

[[nodiscard]] Result<std::shared_ptr<BonusConfig>> LoadBonusConfig(
    std::string_view path = "config/bonusConfig.json",
    const ContentRoot& root = ContentRoot::Global());

template <>
struct ContentObject<BonusDataItem> {
    static void Read(ContentReader& r, BonusDataItem& item);
};
template <>
struct ContentObject<BonusConfig> {
    static void Read(ContentReader& r, BonusConfig& config);
};

}  // namespace vm
