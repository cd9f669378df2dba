/*
 * Feeds the config loaders small JSON files with known faults and checks that each load fails with
 * a useful message. A test writes its text through the fixture, gets back the content root and
 * gives the loader a path relative to that root. The result goes to ExpectErrors, which looks for
 * the expected fragments in the combined error text.
 */
#include "economy/ResourceData.h"
#include "progression/ActiveSkillData.h"
#include "progression/InventoryData.h"
#include "progression/StatsConfig.h"

#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace vm {
namespace {

// Writes one config file into a throwaway content folder and loads it from there.
class ConfigLoadingTest : public ::testing::Test {
  protected:
    void SetUp() override { std::filesystem::create_directories(dir / "config"); }
    // The temporary stream is destroyed at the end of its statement, so the text is flushed and
    // closed before a loader opens the file. The name is relative to config, while the loaders
    // need the "config/" prefix.
    ContentRoot Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / "config" / name) << text;
        return ContentRoot(dir.Path());
    }
    test::TempDir dir;
};

// Every part must appear in the load's error text.
template <class Loaded>
void ExpectErrors(const Loaded& loaded, std::initializer_list<const char*> parts) {
    // A failed ASSERT returns from this helper, so ErrorText is not asked of a load that
    // succeeded.
    ASSERT_FALSE(loaded);
    const std::string errors = loaded.ErrorText();
    for (const char* part : parts)
        EXPECT_NE(errors.find(part), std::string::npos) << "no \"" << part << "\" in " << errors;
}

TEST_F(ConfigLoadingTest, AStatsAssetMissingAKindNamesTheFileAndTheKind) {
    // One kind is listed and two absent ones are looked for, so the loader must go on past the
    // first gap.
    const ContentRoot root = Write("statsConfig.json", R"({"stats": {
        "keyData": ["SpeedMove"],
        "valueData": [{"statType": "SpeedMove", "maxLvl": 20, "unlockLvl": 1, "showlvl": 1}]}})");
    ExpectErrors(LoadStatsConfig("config/statsConfig.json", root),
                 {"config/statsConfig.json", "/stats", "missing an entry for StartPower",
                  "missing an entry for ChanceBonusPowerForKill"});
}

TEST_F(ConfigLoadingTest, BadFieldsAreReportedAtTheirPlace) {
    // Indexes in the error paths count from 0 within valueData. Entry 2 has both a wrong type and
    // an unknown field, and both are expected beside the faults of entries 0 and 1, so loading
    // must not stop at the first error.
    const ContentRoot root = Write("skillData.json", R"({"skills": {
        "keyData": ["Splash", "Berserk", "Earthquake"],
        "valueData": [
          {"activeSkillType": "Splash", "timeCD": -1, "maxLvl": 30},
          {"activeSkillType": "Splash", "timeCD": 20, "maxLvl": 0},
          {"activeSkillType": "Earthquake", "timeCD": "long", "maxLvl": 30, "extra": 1}]}})");
    ExpectErrors(LoadActiveSkillData("config/skillData.json", root),
                 {"/skills/valueData/0/timeCD: must be 0 or more",
                  "/skills/valueData/1/maxLvl: must be at least 1", "/skills/valueData/2/timeCD",
                  "/skills/valueData/2/extra"});
}

TEST_F(ConfigLoadingTest, AnEntryFiledUnderAnotherKindIsAnError) {
    // Keys and values pair up by position: index 1 is Berserk in keyData, but the value at index 1
    // says Splash.
    const ContentRoot root = Write("skillData.json", R"({"skills": {
        "keyData": ["Splash", "Berserk", "Earthquake"],
        "valueData": [
          {"activeSkillType": "Splash", "timeCD": 6, "maxLvl": 30},
          {"activeSkillType": "Splash", "timeCD": 20, "maxLvl": 30},
          {"activeSkillType": "Earthquake", "timeCD": 15, "maxLvl": 30}]}})");
    ExpectErrors(LoadActiveSkillData("config/skillData.json", root),
                 {"/skills: the entry under Berserk names Splash"});
}

TEST_F(ConfigLoadingTest, AnEquipmentAssetNeedsAllSixKinds) {
    const ContentRoot root = Write("inventoryData.json", R"({"inventoryItems": {
        "keyData": ["Sword"],
        "valueData": [{"itemInventoryType": "Sword", "iconItem": "s", "maxLvl": 20}]}})");
    ExpectErrors(LoadInventoryData("config/inventoryData.json", root),
                 {"missing an entry for Empty_3"});
}

TEST_F(ConfigLoadingTest, TheResourceAssetNeedsAnIconPerKind) {
    const ContentRoot root = Write("resourceData.json", R"({"icons": {
        "keyData": ["Gold", "Gem"], "valueData": ["g", "m"]}})");
    ExpectErrors(LoadResourceData("config/resourceData.json", root),
                 {"/icons: missing an icon for GoldKey"});
}

TEST_F(ConfigLoadingTest, AnUnreadableFileIsAnError) {
    // The text ends after the colon, so the JSON is incomplete and only the file's path is
    // expected in the error.
    const ContentRoot root = Write("statsConfig.json", "{ \"stats\": ");
    ExpectErrors(LoadStatsConfig("config/statsConfig.json", root), {"config/statsConfig.json"});
}

}  // namespace
}  // namespace vm
