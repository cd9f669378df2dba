#pragma once
// GameDataCenter: the data root of the main scene, reached as GameDataCenter::Instance(). It
// owns the configuration assets (read by everyone) and the coin pickup pool, and when it is
// created it builds, in this order: the coin pool, the wallet (one Resource per kind, in
// declaration order), the stats, the equipment items and the skills; only then does it
// register itself (the first one created is kept).
//
// Assets not set before creation are loaded from content/config. When one cannot be read,
// every error is logged, nothing is built and the data center does not register: the app
// checks LoadConfigAssets at boot and stops with the message instead.

#include "core/Pool.h"
#include "core/SingleInstance.h"
#include "economy/ResourceData.h"
#include "enemies/EnemyData.h"
#include "hazards/Collectable.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/Result.h"
#include "platform/engine/Component.h"
#include "progression/ActiveSkillData.h"
#include "progression/BonusConfig.h"
#include "progression/InventoryData.h"
#include "progression/StatsConfig.h"
#include "services/PromoConfig.h"
#include "services/ShopPacks.h"

#include <memory>

namespace vm {

struct UIConfig;  // the interface asset (window sprites, titles, colours), ui/UIConfig.h

// The configuration assets this data center reads from content.
struct GameConfigAssets {
    std::shared_ptr<ResourceData> resourceData;
    std::shared_ptr<StatsConfig> statsConfig;
    std::shared_ptr<InventoryData> inventoryData;
    std::shared_ptr<ActiveSkillData> skillData;
    std::shared_ptr<EnemyData> enemyData;
    std::shared_ptr<BonusConfig> bonusConfig;
    // The partner videos; read by the ad window, not the data center.
    std::shared_ptr<PromoConfig> promoConfig;
    // The shop's packs; read by the shop window.
    std::shared_ptr<ShopPacks> shopPacks;
};

class GameDataCenter : public Component, public KeepFirstInstance<GameDataCenter> {
  public:
    GameDataCenter() = default;
    explicit GameDataCenter(GameConfigAssets assets);

    // Every asset of content/config, with the errors of all of them.
    [[nodiscard]] static Result<GameConfigAssets> LoadConfigAssets(
        const ContentRoot& root = ContentRoot::Global());

    void Awake() override;

    std::shared_ptr<ResourceData> resourceData;
    std::shared_ptr<StatsConfig> statsConfig;
    std::shared_ptr<UIConfig> uIConfig;  // the game's defaults unless set before creation
    Pool<Collectable> poolCollectable;
    std::shared_ptr<BonusConfig> bonusConfig;
    std::shared_ptr<EnemyData> enemyData;
    std::shared_ptr<InventoryData> inventoryData;
    std::shared_ptr<ActiveSkillData> skillData;

  private:
    bool LoadMissingAssets();
};

}  // namespace vm
