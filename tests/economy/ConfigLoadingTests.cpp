#include "economy/ResourceData.h"
#include "progression/ActiveSkillData.h"
#include "progression/InventoryData.h"
#include "progression/StatsConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vm {
namespace {

// Writes one config file into a throwaway content folder and loads it from there.
class ConfigLoadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("vm_config_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "config");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    ContentRoot Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / "config" / name) << text;
        return ContentRoot(dir);
    }
    static bool Mentions(const std::string& errors, const std::string& part) {
        return errors.find(part) != std::string::npos;
    }
    std::filesystem::path dir;
};

TEST_F(ConfigLoadingTest, AStatsAssetMissingAKindNamesTheFileAndTheKind) {
    const ContentRoot root = Write("statsConfig.json", R"({"stats": {
        "keyData": ["SpeedMove"],
        "valueData": [{"statType": "SpeedMove", "maxLvl": 20, "unlockLvl": 1, "showlvl": 1}]}})");
    auto loaded = LoadStatsConfig("config/statsConfig.json", root);
    ASSERT_FALSE(loaded);
    const std::string errors = loaded.ErrorText();
    EXPECT_TRUE(Mentions(errors, "config/statsConfig.json")) << errors;
    EXPECT_TRUE(Mentions(errors, "/stats")) << errors;
    EXPECT_TRUE(Mentions(errors, "missing an entry for StartPower")) << errors;
    EXPECT_TRUE(Mentions(errors, "missing an entry for ChanceBonusPowerForKill")) << errors;
}

TEST_F(ConfigLoadingTest, BadFieldsAreReportedAtTheirPlace) {
    const ContentRoot root = Write("skillData.json", R"({"skills": {
        "keyData": ["Splash", "Berserk", "Earthquake"],
        "valueData": [
          {"activeSkillType": "Splash", "timeCD": -1, "maxLvl": 30},
          {"activeSkillType": "Splash", "timeCD": 20, "maxLvl": 0},
          {"activeSkillType": "Earthquake", "timeCD": "long", "maxLvl": 30, "extra": 1}]}})");
    auto loaded = LoadActiveSkillData("config/skillData.json", root);
    ASSERT_FALSE(loaded);
    const std::string errors = loaded.ErrorText();
    EXPECT_TRUE(Mentions(errors, "/skills/valueData/0/timeCD: must be 0 or more")) << errors;
    EXPECT_TRUE(Mentions(errors, "/skills/valueData/1/maxLvl: must be at least 1")) << errors;
    EXPECT_TRUE(Mentions(errors, "/skills/valueData/2/timeCD")) << errors;
    EXPECT_TRUE(Mentions(errors, "/skills/valueData/2/extra")) << errors;
}

TEST_F(ConfigLoadingTest, AnEntryFiledUnderAnotherKindIsAnError) {
    const ContentRoot root = Write("skillData.json", R"({"skills": {
        "keyData": ["Splash", "Berserk", "Earthquake"],
        "valueData": [
          {"activeSkillType": "Splash", "timeCD": 6, "maxLvl": 30},
          {"activeSkillType": "Splash", "timeCD": 20, "maxLvl": 30},
          {"activeSkillType": "Earthquake", "timeCD": 15, "maxLvl": 30}]}})");
    auto loaded = LoadActiveSkillData("config/skillData.json", root);
    ASSERT_FALSE(loaded);
    EXPECT_TRUE(Mentions(loaded.ErrorText(), "/skills: the entry under Berserk names Splash"))
        << loaded.ErrorText();
}

TEST_F(ConfigLoadingTest, AnEquipmentAssetNeedsAllSixKinds) {
    const ContentRoot root = Write("inventoryData.json", R"({"inventoryItems": {
        "keyData": ["Sword"],
        "valueData": [{"itemInventoryType": "Sword", "iconItem": "s", "maxLvl": 20}]}})");
    auto loaded = LoadInventoryData("config/inventoryData.json", root);
    ASSERT_FALSE(loaded);
    EXPECT_TRUE(Mentions(loaded.ErrorText(), "missing an entry for Empty_3")) << loaded.ErrorText();
}

TEST_F(ConfigLoadingTest, TheResourceAssetNeedsAnIconPerKind) {
    const ContentRoot root = Write("resourceData.json", R"({"icons": {
        "keyData": ["Gold", "Gem"], "valueData": ["g", "m"]}})");
    auto loaded = LoadResourceData("config/resourceData.json", root);
    ASSERT_FALSE(loaded);
    EXPECT_TRUE(Mentions(loaded.ErrorText(), "/icons: missing an icon for GoldKey"))
        << loaded.ErrorText();
}

TEST_F(ConfigLoadingTest, AnUnreadableFileIsAnError) {
    const ContentRoot root = Write("statsConfig.json", "{ \"stats\": ");
    auto loaded = LoadStatsConfig("config/statsConfig.json", root);
    ASSERT_FALSE(loaded);
    EXPECT_TRUE(Mentions(loaded.ErrorText(), "config/statsConfig.json")) << loaded.ErrorText();
}

}  // namespace
}  // namespace vm
