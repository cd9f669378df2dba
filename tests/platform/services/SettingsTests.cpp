/*
 * Checks how settings are built from the defaults in the content folder and an optional override
 * file, and what is reported when either is wrong. Most tests load the shipped defaults, apply an
 * override as text and compare the result with an untouched copy. A bad override field gives a
 * warning and leaves its default in place, while a bad defaults file makes loading fail. Further
 * tests check that ids and keys stay out of warnings and logs, and where the override file is
 * looked for.
 */
#include "platform/engine/Log.h"
#include "platform/services/device/OpenableAddress.h"
#include "platform/services/settings/Settings.h"
#include "platform/services/settings/SettingsLoader.h"
#include "platform/store/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vm {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Built at the first call and shared by the tests after that.
const ContentRoot& GameContent() {
    static const ContentRoot root(VM_CONTENT_DIR);
    return root;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// load the caller goes on with empty settings, and the failure is already recorded with its
// reason.
Settings ShippedDefaults() {
    auto loaded = LoadSettings(GameContent(), std::nullopt);
    EXPECT_TRUE(loaded) << loaded.ErrorText();
    return loaded ? loaded->settings : Settings{};
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(Settings, TheShippedDefaultsHaveEveryAddressOpenableAndRewardedAdsAlwaysFilled) {
    const Settings s = ShippedDefaults();
    for (const char* name :
         {"privacyPolicy", "termsOfUse", "developerPrivacy", "gameStorePage", "partnerStoreInter",
          "partnerStoreReward", "partnerInstall", "partnerStorePage", "analyticsEndpoint"}) {
        // Has to stop the test here, since at() on the next line throws for a missing name.
        ASSERT_TRUE(s.addresses.contains(name)) << name;
        EXPECT_TRUE(IsOpenableAddress(s.addresses.at(name))) << name;
    }
    EXPECT_FALSE(s.Id("partnerAppId")->empty());
    EXPECT_TRUE(s.Key("analyticsApiKey")->empty());  // real keys live in the override file
    // A rate of 1.0 means a rewarded ad is filled each time; the word "never" in an override gives
    // 0.0.
    EXPECT_EQ(s.ads.rewarded.rate, 1.0);
    EXPECT_GT(s.ads.rewardedSeconds, 0.0f);
    EXPECT_EQ(s.device.network, NetworkMode::Auto);
}

TEST(Settings, AnOverrideChangesOnlyTheFieldsItHolds) {
    Settings s = ShippedDefaults();
    const Settings defaults = s;
    // The text contains a comment line, so the empty warning list also shows that comments are
    // accepted in an override.
    auto warnings = ApplySettingsOverride(s, R"({
        // a tester's file
        "addresses": {"privacyPolicy": "https://example.org/p"},
        "keys": {"analyticsApiKey": "0123456789abcdef0123456789abcdef"},
        "ads": {"rewarded": "never", "interstitial": 0.25},
        "device": {"installedApps": ["com.orvia.game"], "network": "offline"}
    })",
                                          "/home/p/.config/vaultmire/settings.json");
    EXPECT_TRUE(warnings.empty()) << Joined(warnings);
    EXPECT_EQ(s.addresses.at("privacyPolicy"), "https://example.org/p");
    // This address is in the same section as the one that was overridden, so sections are merged
    // field by field and not replaced whole.
    EXPECT_EQ(s.addresses.at("termsOfUse"), defaults.addresses.at("termsOfUse"));
    EXPECT_EQ(s.keys.at("analyticsApiKey").Reveal(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(s.ads.rewarded.rate, 0.0);
    EXPECT_EQ(s.ads.interstitial.rate, 0.25);
    EXPECT_EQ(s.ads.rewardedSeconds, defaults.ads.rewardedSeconds);
    ASSERT_EQ(s.device.installedApps.size(), 1u);
    EXPECT_EQ(s.device.network, NetworkMode::Offline);
}

// One wrong override. `name` becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores; `warning` needs to be just a part of the text reported.
struct BadOverride {
    const char* name;
    const char* json;
    const char* warning;
};

class SettingsBadOverride : public ::testing::TestWithParam<BadOverride> {};

TEST_P(SettingsBadOverride, WarnsByFileAndFieldAndKeepsThatDefault) {
    Settings s = ShippedDefaults();
    const Settings defaults = s;
    auto warnings = ApplySettingsOverride(s, GetParam().json, "/cfg/vaultmire/settings.json");
    EXPECT_THAT(Joined(warnings), HasSubstr(GetParam().warning));
    // Compares whole groups and not just the field at fault, so a bad value that spills into a
    // neighbouring field is noticed too.
    EXPECT_EQ(s.addresses, defaults.addresses);
    EXPECT_EQ(s.ads.rewarded, defaults.ads.rewarded);
    EXPECT_EQ(s.ads.rewardedSeconds, defaults.ads.rewardedSeconds);
    EXPECT_EQ(s.keys, defaults.keys);
    EXPECT_EQ(s.device.installedApps, defaults.device.installedApps);
}

// The rows cover an unknown name, a refused address, a number out of range, a wrong type and
// broken JSON. In the last one a trailing comma spoils the text after "rewarded" was given as
// "never", and the default rate still has to survive: a file that cannot be parsed changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsBadOverride,
    ::testing::Values(
        BadOverride{"UnknownAddress", R"({"addresses": {"privacyPolicyy": "https://a.b"}})",
                    "/cfg/vaultmire/settings.json: /addresses/privacyPolicyy: unknown setting"},
        BadOverride{"ShellCommand", R"({"addresses": {"privacyPolicy": "file:///etc/passwd"}})",
                    "/addresses/privacyPolicy: not an address the game opens"},
        BadOverride{"BlankInAddress", R"({"addresses": {"privacyPolicy": "https://a.b/x y"}})",
                    "/addresses/privacyPolicy: not an address the game opens"},
        BadOverride{"FillAboveOne", R"({"ads": {"rewarded": 1.5}})",
                    "/ads/rewarded: expected a rate from 0 to 1, got 1.5"},
        BadOverride{"FillWord", R"({"ads": {"rewarded": "sometimes"}})",
                    "/ads/rewarded: expected \"always\", \"never\" or a rate from 0 to 1"},
        BadOverride{"NoSeconds", R"({"ads": {"rewardedSeconds": 0}})",
                    "/ads/rewardedSeconds: expected a number of seconds above 0, got 0"},
        BadOverride{"UnknownSection", R"({"adds": {}})", "/adds: unknown field"},
        BadOverride{"AppsNotAList", R"({"device": {"installedApps": "com.orvia.game"}})",
                    "/device/installedApps: expected an array of application ids"},
        BadOverride{"MalformedJson", R"({"ads": {"rewarded": "never",}})",
                    "/cfg/vaultmire/settings.json: line 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Warnings about ads quote the bad value, but those about keys and ids must not, since a mistyped
// secret is still a secret. Two numbers are therefore placed where texts belong, and neither may
// turn up in the warnings.
TEST(Settings, IdsAndKeysNeverReachTheLogNorAWarning) {
    const std::string key = "fe12ab34cd56ef78fe12ab34cd56ef78";
    const std::string id = "com.secret.partner";
    Settings s = ShippedDefaults();
    auto warnings = ApplySettingsOverride(s,
                                          R"({"keys": {"analyticsApiKey": ")" + key +
                                              R"(", "adMediationAppKey": 123456789},
            "ids": {"partnerAppId": ")" + id + R"("},
            "device": {"installedApps": [")" + id +
                                              R"(", 4815162342]}})",
                                          "settings.json");
    EXPECT_THAT(Joined(warnings), HasSubstr("/keys/adMediationAppKey: expected a text"));
    // Positions count from 0, so /1 is the second entry, the number after the valid id.
    EXPECT_THAT(Joined(warnings), HasSubstr("/device/installedApps/1: expected an application id"));
    EXPECT_THAT(Joined(warnings), Not(HasSubstr("123456789")));
    EXPECT_THAT(Joined(warnings), Not(HasSubstr("4815162342")));

    const std::string described = s.Describe();
    EXPECT_THAT(described, HasSubstr("analyticsApiKey (set)"));
    EXPECT_THAT(described, Not(HasSubstr(key)));
    // The id was set both as partnerAppId and as an installed app, so this covers both places
    // where it could be printed.
    EXPECT_THAT(described, Not(HasSubstr(id)));

    // What the game logs at start-up, through the real log into a file.
    test::TempDir dir;
    const auto logPath = (dir / "game.log").string();
    // The level has to be Debug, or the description logged below would be filtered out and the
    // file would prove nothing.
    Log::Init({.filePath = logPath, .level = LogLevel::Debug, .console = false});
    Settings::Install(s);
    Log::Debug("settings: {}", Settings::Get().Describe());
    (void)Settings::Get().Key("noSuchKey");
    // Flushed before the file is read, so that the lines are there; the log then goes back to its
    // default set-up for later tests.
    Log::Flush();
    Log::Init({});
    std::stringstream logged;
    logged << std::ifstream(logPath).rdbuf();
    // Checked first because an empty log would pass the two checks after it.
    EXPECT_THAT(logged.str(), HasSubstr("analyticsApiKey (set)"));
    EXPECT_THAT(logged.str(), Not(HasSubstr(key)));
    EXPECT_THAT(logged.str(), Not(HasSubstr(id)));
}

TEST(Settings, TheOverrideFileOnDiskIsNamedByItsPathInWarnings) {
    test::TempDir dir;
    const auto path = dir / "vaultmire/settings.json";
    std::filesystem::create_directories(path.parent_path());
    // One good and one bad field in the same file: "never" is applied as 0.0, while -1 is outside
    // 0 to 1 and leaves the default 1.0.
    std::ofstream(path) << R"({"ads": {"interstitial": "never", "rewarded": -1}})";
    auto loaded = LoadSettings(GameContent(), path);
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    EXPECT_EQ(loaded->settings.ads.interstitial.rate, 0.0);
    EXPECT_EQ(loaded->settings.ads.rewarded.rate, 1.0);
    EXPECT_THAT(Joined(loaded->warnings), HasSubstr(path.string() + ": /ads/rewarded"));

    // A player without an override file is the normal case, so loading succeeds and does not warn.
    auto missing = LoadSettings(GameContent(), dir / "none/settings.json");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->warnings.empty());
}

TEST(Settings, ABrokenDefaultsFileFailsWithEveryMissingField) {
    test::TempDir dir;
    std::ofstream(dir / "settings.json") << R"({"addresses": {}, "ids": {}, "keys": {}})";
    auto loaded = LoadSettings(ContentRoot(dir.Path()), std::nullopt);
    ASSERT_FALSE(loaded);
    // Both missing sections are named in one error text, so the loader does not stop at the first
    // problem.
    EXPECT_THAT(loaded.ErrorText(), HasSubstr("settings.json: /ads: missing"));
    EXPECT_THAT(loaded.ErrorText(), HasSubstr("settings.json: /device: missing"));
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned. A null `value` removes the variable for the test. The name is kept as a bare
    // pointer, so it has to outlive this object, as a literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty old_ means the variable did not exist, so it is removed again and not set to an
    // empty text.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Settings, TheOverrideFileIsInTheXdgConfigFolderElseUnderHome) {
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/xdg/config");
        ScopedEnv home("HOME", "/home/p");
        EXPECT_EQ(Settings::OverridePath(), "/xdg/config/vaultmire/settings.json");
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "relative/config");  // ignored, as XDG says
        ScopedEnv home("HOME", "/home/p");
        EXPECT_EQ(Settings::OverridePath(), "/home/p/.config/vaultmire/settings.json");
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        // With neither variable there is no folder to derive a path from, so the result is empty
        // and not a relative path.
        EXPECT_EQ(Settings::OverridePath(), std::nullopt);
    }
}

}  // namespace
}  // namespace vm
