/*
 * Reads the shop's packs from content and rejects a file whose packs break the shop's rules. The
 * list reader hands over to the pack reader for each entry, and errors are collected on the
 * reader.
 */
#include "services/ShopPacks.h"

#include "core/ConfigLoading.h"
#include "economy/CostContent.h"

namespace vm {

void ContentObject<ShopPack>::Read(ContentReader& r, ShopPack& pack) {
    if (ReadCost(r, "costItem", pack.costItem)) {
        const ResourcesMap& cost = pack.costItem.GetResources();
        // Written as !(x > 0) so that a NaN amount is refused along with 0 and negatives.
        if (cost.Count() != 1 || !(pack.costItem[ResourceType::Gem] > 0.0f))
            r.Error("costItem", "must be a positive amount of Gem alone");
    }
    if (ReadCost(r, "rewardItem", pack.rewardItem)) {
        const ResourcesMap& reward = pack.rewardItem.GetResources();
        const bool one = reward.Count() == 1 && (reward.Contains(ResourceType::Gold) ||
                                                 reward.Contains(ResourceType::Scroll));
        // Only one of the two is present in a valid pack, so the sum is that pack's amount: 500
        // Gold gives 500 + 0.
        const float amount =
            pack.rewardItem[ResourceType::Gold] + pack.rewardItem[ResourceType::Scroll];
        if (!one || !(amount > 0.0f))
            r.Error("rewardItem", "must be a positive amount of Gold or of Scroll");
    }
}

void ContentObject<ShopPacks>::Read(ContentReader& r, ShopPacks& packs) {
    if (r.Read("packs", packs.packs) && packs.packs.empty())
        r.Error("packs", "must hold at least one pack");
}

Result<std::shared_ptr<ShopPacks>> LoadShopPacks(std::string_view path, const ContentRoot& root) {
    return LoadSharedContent<ShopPacks>(path, root);
}

}  // namespace vm
