#pragma once
// ShopPacks: the shop's packs (content/config/shopPacks.json), in shop order: each costs gems and
// gives gold or scrolls. Checked at load, each error naming the file and the field: a pack costs
// a positive amount of Gem and nothing else, and gives a positive amount of exactly one of Gold
// or Scroll.

#include "economy/Cost.h"
#include "platform/content/ContentFile.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vm {

struct ShopPack {
    Cost costItem;    // gems
    Cost rewardItem;  // gold or scrolls

    bool GivesGold() const { return rewardItem.GetResources().Contains(ResourceType::Gold); }
};

struct ShopPacks {
    std::vector<ShopPack> packs;
};

[[nodiscard]] Result<std::shared_ptr<ShopPacks>> LoadShopPacks(
    std::string_view path = "config/shopPacks.json",
    const ContentRoot& root = ContentRoot::Global());

template <>
struct ContentObject<ShopPack> {
    static void Read(ContentReader& r, ShopPack& pack);
};
template <>
struct ContentObject<ShopPacks> {
    static void Read(ContentReader& r, ShopPacks& packs);
};

}  // namespace vm
