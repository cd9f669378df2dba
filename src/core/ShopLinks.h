#pragma once
// ShopLinks: what the shop (services) needs from the world above it: the wallet the packs and
// free coins pay into, the highest opened level, and the stats' prices that scale the free
// coins. The root implements it over the game data root and the dungeon manager and wires
// Seam<ShopLinks>.

namespace vm {

class ResourceData;

class ShopLinks {
  public:
    virtual ~ShopLinks() = default;

    // The player's wallet; null without a game data root.
    virtual ResourceData* Wallet() = 0;
    virtual int MaxOpenedLvl() = 0;
    // The sum over the seven stats of the Gold of each one's current upgrade price.
    virtual float StatPriceGoldSum() = 0;
};

}  // namespace vm
