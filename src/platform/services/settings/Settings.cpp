/*
 * Holds the one settings object of the process and answers lookups by name. Get and Install share
 * the pointer kept by Current: whichever runs first creates the object, so an Install before the
 * first Get means no file is read. Otherwise Get builds it through LoadGameSettings and logs
 * Describe once. Lookups go through Find and return pointers into the maps, null for an unknown
 * name.
 */
#include "platform/services/settings/Settings.h"

#include "platform/engine/Log.h"
#include "platform/services/settings/SettingsLoader.h"

#include <cstdlib>
#include <memory>

namespace vm {
namespace {

template <class V>
const V* Find(const std::map<std::string, V, std::less<>>& values, std::string_view kind,
              std::string_view name) {
    if (auto it = values.find(name); it != values.end()) return &it->second;
    Log::Error("settings: no {} named \"{}\"", kind, name);
    return nullptr;
}

const char* NetworkModeName(NetworkMode mode) {
    switch (mode) {
        case NetworkMode::Online:
            return "online";
        case NetworkMode::Offline:
            return "offline";
        case NetworkMode::Auto:
            break;
    }
    return "auto";
}

Settings LoadGameSettings() {
    auto loaded = LoadSettings(ContentRoot::Global(), Settings::OverridePath());
    if (!loaded) {
        for (const auto& error : loaded.errors()) Log::Error("{}", error);
        // Default-constructed settings: the three maps are empty, so a lookup by name gives null,
        // while ads and device keep their in-class values, such as 5 seconds between network
        // checks.
        return {};
    }
    for (const auto& warning : loaded->warnings) Log::Warning("{} (the default is kept)", warning);
    return std::move(loaded->settings);
}

std::unique_ptr<Settings>& Current() {
    static std::unique_ptr<Settings> current;
    return current;
}

}  // namespace

const std::string* Settings::Address(std::string_view name) const {
    return Find(addresses, "address", name);
}
const Secret* Settings::Id(std::string_view name) const {
    return Find(ids, "id", name);
}
const Secret* Settings::Key(std::string_view name) const {
    return Find(keys, "key", name);
}

std::string Settings::Describe() const {
    std::string text = "addresses:";
    for (const auto& [name, address] : addresses) text += " " + name + "=" + address;
    text += "; ids:";
    for (const auto& [name, id] : ids) text += " " + name + " " + id.State();
    text += "; keys:";
    for (const auto& [name, key] : keys) text += " " + name + " " + key.State();
    // Installed apps are Secrets too, so they appear just as a count.
    text += fmt::format(
        "; ads: rewarded fill {}, interstitial fill {}, test ads {} s / {} s; device: network "
        "{} (checked every {} s), {} installed app(s)",
        ads.rewarded.rate, ads.interstitial.rate, ads.rewardedSeconds, ads.interstitialSeconds,
        NetworkModeName(device.network), device.networkProbeSeconds, device.installedApps.size());
    return text;
}

const Settings& Settings::Get() {
    auto& current = Current();
    if (!current) {
        current = std::make_unique<Settings>(LoadGameSettings());
        Log::Debug("settings: {}", current->Describe());
    }
    return *current;
}

void Settings::Install(Settings settings) {
    auto& current = Current();
    // Only the Settings object keeps its address. Pointers got earlier from Address, Id or Key
    // point into the replaced maps, so those names must be looked up again.
    if (current)
        *current = std::move(settings);  // references handed out stay valid
    else
        current = std::make_unique<Settings>(std::move(settings));
}

// An empty variable counts as unset. With XDG_CONFIG_HOME=cfg and HOME=/home/p the relative value
// is passed over and the result is /home/p/.config/vaultmire/settings.json.
std::optional<std::filesystem::path> Settings::OverridePath() {
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // The XDG rules ignore a relative XDG_CONFIG_HOME.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".config";
    } else {
        return std::nullopt;
    }
    return base / "vaultmire" / "settings.json";
}

}  // namespace vm
