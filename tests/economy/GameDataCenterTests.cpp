/*
 * Checks the data center that the fixture builds on an empty store: its wallet, its bindings and
 * its place as the shared instance. Tests that need another starting state add a second center,
 * which loads its own data but does not take over Instance. The last test loads the game's own
 * content directly.
 */
#include "core/GameDataCenter.h"

#include "GameDataFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace vm {
namespace {

class GameDataCenterTest : public GameDataFixture {};

TEST_F(GameDataCenterTest, TheWalletHoldsExactlyTheFourResourcesInDeclarationOrder) {
    std::vector<ResourceType> kinds;
    // Collecting the kinds in iteration order lets one comparison catch a missing, repeated or
    // misplaced resource.
    for (const auto& [type, resource] : wallet().resources) {
        kinds.push_back(type);
        EXPECT_EQ(resource->GetType(), type);
        EXPECT_EQ(resource->GetAmount(), 0.0f);
    }
    EXPECT_EQ(kinds, (std::vector<ResourceType>{ResourceType::Gold, ResourceType::GoldKey,
                                                ResourceType::Scroll, ResourceType::Gem}));
}

TEST_F(GameDataCenterTest, ASecondDataCenterDoesNotReplaceTheFirst) {
    auto& second = engine.scene().CreateObject("Second")->AddComponent<GameDataCenter>();
    EXPECT_EQ(GameDataCenter::Instance(), center);
    EXPECT_NE(&second, center);
    // The second still builds its own data, which nobody reaches.
    EXPECT_EQ(second.resourceData->resources.size(), 4u);
}

TEST_F(GameDataCenterTest, BindsEveryStatItemAndSkillWithoutWritingTheStore) {
    for (StatType t : kStatTypes) EXPECT_TRUE(center->statsConfig->GetStat(t).IsBound());
    for (ItemInventoryType t : kItemInventoryTypes)
        EXPECT_TRUE(center->inventoryData->GetItem(t).IsBound());
    for (ActiveSkillType t : kActiveSkillTypes)
        EXPECT_TRUE(center->skillData->GetSkill(t).IsBound());
    // One sample key for each sort of saved value. Binding may read a default but must not write
    // it, or a fresh install would no longer look empty.
    for (const char* key : {"Gold", "SpeedMoveLvl", "SwordLvl", "EquipStateSword", "SplashLvl"})
        EXPECT_FALSE(store->HasKey(key)) << key;
}

TEST_F(GameDataCenterTest, AStoredWalletIsReadBack) {
    // Amounts are stored as text under the resource's name. The fixture's center was built before
    // this write, so a new one is needed to read it; the three kinds without a key must still be
    // present.
    store->SetString("Gem", "12.5");
    auto& later = engine.scene().CreateObject("Later")->AddComponent<GameDataCenter>();
    EXPECT_EQ(later.resourceData->resources.size(), 4u);
    EXPECT_EQ((*later.resourceData)[ResourceType::Gem], 12.5f);
}

TEST_F(GameDataCenterTest, TheGamesOwnConfigurationLoadsWithoutErrors) {
    auto loaded = GameDataCenter::LoadConfigAssets();
    // The assertion must come before the reads below, because a failed load has no value to
    // dereference.
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    EXPECT_EQ(loaded->resourceData->icons.size(), 4u);
    EXPECT_EQ(loaded->statsConfig->stats.size(), 7u);
    EXPECT_EQ(loaded->inventoryData->inventoryItems.size(), 6u);
    EXPECT_EQ(loaded->skillData->skills.size(), 3u);
}

}  // namespace
}  // namespace vm
