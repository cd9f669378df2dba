#pragma once
// Reading the settings files (see Settings.h for what they hold).
//
// content/settings.json, the defaults, must hold every field; an error there is a content error
// and fails the load. The override file may hold any subset; an id, key or address it names must
// exist in the defaults. Each bad field of the override is a warning naming the file and the
// field, and that field keeps its default; malformed JSON keeps every default. No message ever
// quotes the value of an id or key.
//
//   {
//     "addresses": {"privacyPolicy": "https://..."},     // http, https, market:, itms-apps:
//     "ids": {"partnerAppId": "..."},
//     "keys": {"analyticsApiKey": ""},                   // empty: not set
//     "ads": {"rewarded": "always", "interstitial": 0.5, // "always", "never" or 0..1
//             "rewardedSeconds": 5, "interstitialSeconds": 3,
//             "rewardedRevenue": 0.012, "interstitialRevenue": 0.004},
//     "device": {"installedApps": [], "network": "auto", "networkProbeSeconds": 5}
//   }

#include "platform/content/ContentRoot.h"
#include "platform/content/Result.h"
#include "platform/services/settings/Settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

struct LoadedSettings {
    Settings settings;
    // Problems of the override file, one line each; the fields they name kept their defaults.
    std::vector<std::string> warnings;
};

// The defaults from `defaultsPath` under `root`, then the override file when it exists.
[[nodiscard]] Result<LoadedSettings> LoadSettings(
    const ContentRoot& root, const std::optional<std::filesystem::path>& overridePath,
    std::string_view defaultsPath = "settings.json");

// Applies the override `text` (named `name` in warnings) onto `settings`; returns the warnings.
[[nodiscard]] std::vector<std::string> ApplySettingsOverride(Settings& settings,
                                                             std::string_view text,
                                                             const std::string& name);

}  // namespace vm
