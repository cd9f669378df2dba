#pragma once
// Settings: the game's addresses, application ids, service keys and ad behaviour.
//
// The defaults ship in content/settings.json; a player or tester overrides any of them in
// $XDG_CONFIG_HOME/vaultmire/settings.json (else ~/.config/vaultmire/settings.json), which holds
// only the fields it changes. Ids and keys are Secrets: they never reach a log (Describe shows
// only whether each is set). Code names a setting; it never carries its own address or key.
//
//   const Settings& s = Settings::Get();
//   if (const Secret* key = s.Key("analyticsApiKey")) backend.Start(key->Reveal());
//
// Get() loads on first use (see LoadSettings). Main thread only.

#include "platform/services/settings/Secret.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

// How often an ad network has an ad: 1 always ("always"), 0 never ("never"), or a rate between.
struct AdFillRate {
    double rate = 1.0;
    friend bool operator==(const AdFillRate&, const AdFillRate&) = default;
};

struct AdSettings {
    AdFillRate rewarded;
    AdFillRate interstitial;
    // Real seconds a rewarded test ad runs before it pays; an interstitial one before it can
    // be closed.
    float rewardedSeconds = 5.0f;
    float interstitialSeconds = 3.0f;
    // Revenue reported for each impression, in US dollars.
    double rewardedRevenue = 0.0;
    double interstitialRevenue = 0.0;
};

// What the network check answers on the desktop: the machine's own state, or a fixed answer
// (to try the disconnect notice).
enum class NetworkMode { Auto, Online, Offline };

struct DeviceSettings {
    // The application ids that count as installed (the desktop has no package manager).
    std::vector<Secret> installedApps;
    NetworkMode network = NetworkMode::Auto;
    // Real seconds between two network checks.
    float networkProbeSeconds = 5.0f;
};

struct Settings {
    using Names = std::less<>;
    // Name -> address ("privacyPolicy" -> "https://..."); every one is openable (see
    // device/OpenableAddress.h).
    std::map<std::string, std::string, Names> addresses;
    std::map<std::string, Secret, Names> ids;
    std::map<std::string, Secret, Names> keys;
    AdSettings ads;
    DeviceSettings device;

    // The named setting, or null (with an error logged: the name is a bug or a missing default).
    [[nodiscard]] const std::string* Address(std::string_view name) const;
    [[nodiscard]] const Secret* Id(std::string_view name) const;
    [[nodiscard]] const Secret* Key(std::string_view name) const;

    // Every setting on one line for the log; ids and keys only as "(set)" or "(not set)".
    [[nodiscard]] std::string Describe() const;

    // The game's settings. The first call loads the defaults and the override file (errors and
    // warnings go to the log; a broken defaults file leaves empty settings). The reference stays
    // valid across Install.
    [[nodiscard]] static const Settings& Get();
    static void Install(Settings settings);

    // Where the override file is looked for: $XDG_CONFIG_HOME (when absolute) or $HOME/.config,
    // then vaultmire/settings.json. None when neither variable is usable.
    [[nodiscard]] static std::optional<std::filesystem::path> OverridePath();
};

}  // namespace vm
