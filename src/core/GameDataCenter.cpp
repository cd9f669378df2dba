/*
 * Reads the configuration assets and, when the component wakes, builds the player's run-time state
 * inside them: wallet, stats, items and skills, plus the coin pool. Assets handed to the
 * constructor are kept, and only the empty ones are filled from content. The assets are held by
 * shared pointer, so what Awake writes into them is seen by every other holder. Registration comes
 * last, so code reaching the data center through its instance finds it fully built.
 */
#include "core/GameDataCenter.h"

#include "platform/engine/Assert.h"
#include "platform/engine/Prefab.h"
#include "ui/UIConfig.h"

#include "platform/engine/Log.h"

#include <string>
#include <vector>

namespace vm {

// The promo config and shop packs in `assets` are not kept here; this copy of them goes away with
// the argument.
GameDataCenter::GameDataCenter(GameConfigAssets assets)
    : resourceData(std::move(assets.resourceData)),
      statsConfig(std::move(assets.statsConfig)),
      bonusConfig(std::move(assets.bonusConfig)),
      enemyData(std::move(assets.enemyData)),
      inventoryData(std::move(assets.inventoryData)),
      skillData(std::move(assets.skillData)) {}

Result<GameConfigAssets> GameDataCenter::LoadConfigAssets(const ContentRoot& root) {
    GameConfigAssets assets;
    std::vector<std::string> errors;
    // Moves a loaded asset into its slot or appends its errors, so one bad file does not stop the
    // others from being read and reported.
    auto take = [&errors](auto result, auto& out) {
        if (result) {
            out = std::move(result.value());
        } else {
            errors.insert(errors.end(), result.errors().begin(), result.errors().end());
        }
    };
    take(LoadResourceData("config/resourceData.json", root), assets.resourceData);
    take(LoadStatsConfig("config/statsConfig.json", root), assets.statsConfig);
    take(LoadInventoryData("config/inventoryData.json", root), assets.inventoryData);
    take(LoadActiveSkillData("config/skillData.json", root), assets.skillData);
    take(LoadEnemyData("config/enemyData.json", root), assets.enemyData);
    take(LoadBonusConfig("config/bonusConfig.json", root), assets.bonusConfig);
    take(LoadPromoConfig("config/promoConfig.json", root), assets.promoConfig);
    take(LoadShopPacks("config/shopPacks.json", root), assets.shopPacks);
    if (!errors.empty()) return Result<GameConfigAssets>::Fail(std::move(errors));
    return Result<GameConfigAssets>::Ok(std::move(assets));
}

bool GameDataCenter::LoadMissingAssets() {
    // With all six assets set, no file is read. Otherwise the whole set is loaded, so an error in
    // any file, even one for an asset already set, makes this return false.
    if (resourceData && statsConfig && inventoryData && skillData && enemyData && bonusConfig)
        return true;
    auto loaded = LoadConfigAssets();
    if (!loaded) {
        for (const std::string& error : loaded.errors()) Log::Error("{}", error);
        return false;
    }
    if (!resourceData) resourceData = std::move(loaded->resourceData);
    if (!statsConfig) statsConfig = std::move(loaded->statsConfig);
    if (!inventoryData) inventoryData = std::move(loaded->inventoryData);
    if (!skillData) skillData = std::move(loaded->skillData);
    if (!enemyData) enemyData = std::move(loaded->enemyData);
    if (!bonusConfig) bonusConfig = std::move(loaded->bonusConfig);
    return true;
}

void GameDataCenter::Awake() {
    // Leaving here keeps the instance unregistered, and the steps below can rely on the six assets
    // being non-null.
    if (!LoadMissingAssets()) return;
    if (!uIConfig) uIConfig = std::make_shared<UIConfig>(UIConfig::Default());
    // 1. The coin pool, on the coin template, with no copies made in advance.
    if (!resourceData->collectable && !resourceData->collectableId.empty()) {
        // The template library must already hold the coin template by now, since a named template
        // that is not found fails the check.
        resourceData->collectable = PrefabLibrary::Global().Find(resourceData->collectableId);
        VM_CHECK(resourceData->collectable, "GameDataCenter: no coin template \"{}\"",
                 resourceData->collectableId);
    }
    poolCollectable = Pool<Collectable>(resourceData->collectable);
    // 2. The wallet: whatever the asset held is replaced by one new resource per kind.
    resourceData->resources.clear();
    // The list was just cleared, so waking again on the same shared asset replaces the resources
    // instead of adding to them.
    for (ResourceType type : kResourceTypes)
        resourceData->SetResource(std::make_shared<Resource>(type));
    // 3-5. Stats, items, skills.
    statsConfig->InitStats();
    inventoryData->InitItems();
    skillData->InitSkills();
    // 6. Only now, and only the first.
    RegisterInstance(this);
}

}  // namespace vm
