/*
 * Reads and checks the bonus table, then answers lookups by kind.
 */
#include "progression/BonusConfig.h"

#include "core/ConfigLoading.h"

namespace vm {

const BonusDataItem& BonusConfig::Get(BonusType type) const {
    // Static, because a reference to it is returned and must outlive the call.
    static const BonusDataItem kNone;
    const BonusDataItem* item = bonusDataItems.Find(type);
    return item ? *item : kNone;
}

void ContentObject<BonusDataItem>::Read(ContentReader& r, BonusDataItem& item) {
    r.Read("name", item.name);
    r.Read("icon", item.icon);
    // Negated so that NaN fails as well as a negative time.
    if (r.Read("time", item.time) && !(item.time >= 0.0f))
        r.Error("time", "must be 0 or more seconds");
}

void ContentObject<BonusConfig>::Read(ContentReader& r, BonusConfig& config) {
    if (!r.Read("bonusDataItems", config.bonusDataItems)) return;
    // The loop goes on after a gap, so one load reports every missing kind, Gold included.
    for (BonusType kind : kBonusTypes)
        if (!config.bonusDataItems.Find(kind))
            r.Error("bonusDataItems", "missing an entry for " + std::string(EnumName(kind)));
}

Result<std::shared_ptr<BonusConfig>> LoadBonusConfig(std::string_view path,
                                                     const ContentRoot& root) {
    return LoadSharedContent<BonusConfig>(path, root);
}

}  // namespace vm
