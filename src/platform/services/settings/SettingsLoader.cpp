/*
 * Turns the defaults JSON and an optional override JSON into one Settings value. LoadSettings
 * reads the defaults first and stops on errors, then ApplySettingsOverride runs the same
 * ReadSettings over the result with the other Pass. The pass decides whether a section is required
 * and whether new names may be added. Messages collect in the vector handed to the reader: those
 * of the defaults fail the load, those of the override come back as warnings.
 */
#include "platform/services/settings/SettingsLoader.h"

#include "platform/content/ContentFile.h"
#include "platform/services/device/OpenableAddress.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace vm {

// Accepts a fill rate as a word or a number: "never" gives 0.0 and 0.5 stays 0.5. Read does not
// look at the range, so 1.5 gets through it and is for Check to report. The specialization must be
// declared before ReadField is first used with AdFillRate.
template <>
struct ContentValue<AdFillRate> {
    static bool Read(const nlohmann::json& j, AdFillRate& out) {
        if (j.is_number()) {
            out.rate = j.get<double>();
            return true;
        }
        if (j == "always" || j == "never") {
            out.rate = j == "always" ? 1.0 : 0.0;
            return true;
        }
        return false;
    }
    static std::string Expected() { return "\"always\", \"never\" or a rate from 0 to 1"; }
    static void Check(ContentReader& r, const AdFillRate& fill) {
        // Negated so that a NaN, for which both comparisons are false, is rejected as well.
        if (!(fill.rate >= 0.0 && fill.rate <= 1.0))
            r.Error("expected a rate from 0 to 1, got " + DescribeJson(fill.rate));
    }
};

namespace {

enum class Pass { Defaults, Override };

constexpr const char* kHidden = "(the value is not shown)";

// Required in the defaults, optional in the override; true when a valid value was stored.
template <class T>
bool ReadField(ContentReader& r, std::string_view key, T& out, Pass pass) {
    return pass == Pass::Defaults ? r.Read(key, out) : r.ReadOptional(key, out);
}

// A number that must satisfy `ok` (described by `what`); a bad one keeps `out`.
template <class T, class Ok>
void ReadNumber(ContentReader& r, std::string_view key, T& out, Pass pass, Ok ok,
                const char* what) {
    // Reads into a copy, because the reader stores a value before `ok` has judged it. With 5 in
    // `out` and 0 in the file, `positive` fails, an error is reported and `out` stays 5.
    T value = out;
    if (!ReadField(r, key, value, pass)) return;
    if (ok(value))
        out = value;
    else
        r.Error(key, std::string("expected ") + what + ", got " + DescribeJson(value));
}

template <class V>
std::string KnownNames(const std::map<std::string, V, std::less<>>& values) {
    std::string names;
    for (const auto& [name, value] : values) names += (names.empty() ? "" : ", ") + name;
    return names.empty() ? "none" : names;
}

// A section of named strings: "addresses", "ids" or "keys". The override may only name what the
// defaults hold. Secret values are never quoted in a message, not even a mistyped one.
template <class V>
void ReadNamed(ContentReader& r, std::string_view section,
               std::map<std::string, V, std::less<>>& values, Pass pass) {
    constexpr bool secret = std::is_same_v<V, Secret>;
    // A secret section of the wrong type is reported here and returns before ReadObject, with
    // kHidden standing in for the value. An absent section goes on to ReadObject, which is told
    // whether it is required.
    if (secret && r.Has(section) && !r.node()->at(std::string(section)).is_object()) {
        r.Allow(section);
        r.Error(section, std::string("expected an object of name -> text ") + kHidden);
        return;
    }
    r.ReadObject(
        section,
        [&](ContentReader& s) {
            for (const auto& [name, value] : s.node()->items()) {
                s.Allow(name);
                // The defaults pass defines the set of names. In the override pass a misspelt name
                // gives an error listing the known ones, rather than adding a setting nobody asks
                // for.
                if (pass == Pass::Override && !values.contains(name)) {
                    s.Error(name, "unknown setting (known: " + KnownNames(values) + ")");
                    continue;
                }
                if (!value.is_string()) {
                    s.Error(name, secret ? std::string("expected a text ") + kHidden
                                         : "expected a text, got " + DescribeJson(value));
                    continue;
                }
                std::string text = value.template get<std::string>();
                std::string why;
                // Addresses alone are checked and quoted. For a Secret, `!secret` ends the test
                // early, so an empty id or key is stored as it is.
                if (!secret && !IsOpenableAddress(text, &why)) {
                    s.Error(name, "not an address the game opens (" + why + "), got " +
                                      DescribeJson(value));
                    continue;
                }
                values.insert_or_assign(name, V(std::move(text)));
            }
        },
        pass == Pass::Defaults);
}

// Replaces the list whole or not at all. Entries gather in `read`: for ["a", 7] the number at
// index 1 is reported as installedApps/1 and `apps` keeps its earlier contents. An empty array is
// valid and clears the list.
void ReadInstalledApps(ContentReader& d, std::vector<Secret>& apps) {
    d.Allow("installedApps");
    if (!d.Has("installedApps")) return;
    const auto& node = d.node()->at("installedApps");
    if (!node.is_array()) {
        d.Error("installedApps", std::string("expected an array of application ids ") + kHidden);
        return;
    }
    std::vector<Secret> read;
    for (std::size_t i = 0; i < node.size(); ++i) {
        if (!node[i].is_string()) {
            d.Error("installedApps/" + std::to_string(i),
                    std::string("expected an application id ") + kHidden);
            return;
        }
        read.emplace_back(node[i].get<std::string>());
    }
    apps = std::move(read);
}

void ReadSettings(ContentReader& r, Settings& s, Pass pass) {
    const bool required = pass == Pass::Defaults;
    ReadNamed(r, "addresses", s.addresses, pass);
    ReadNamed(r, "ids", s.ids, pass);
    ReadNamed(r, "keys", s.keys, pass);
    // The isfinite test is needed besides the comparison, because positive infinity also passes v
    // > 0. The generic parameter serves both the float seconds and the double revenues.
    const auto positive = [](auto v) { return std::isfinite(v) && v > 0; };
    const auto notNegative = [](auto v) { return std::isfinite(v) && v >= 0; };
    r.ReadObject(
        "ads",
        [&](ContentReader& a) {
            ReadField(a, "rewarded", s.ads.rewarded, pass);
            ReadField(a, "interstitial", s.ads.interstitial, pass);
            ReadNumber(a, "rewardedSeconds", s.ads.rewardedSeconds, pass, positive,
                       "a number of seconds above 0");
            ReadNumber(a, "interstitialSeconds", s.ads.interstitialSeconds, pass, positive,
                       "a number of seconds above 0");
            ReadNumber(a, "rewardedRevenue", s.ads.rewardedRevenue, pass, notNegative,
                       "a revenue of 0 or more");
            ReadNumber(a, "interstitialRevenue", s.ads.interstitialRevenue, pass, notNegative,
                       "a revenue of 0 or more");
        },
        required);
    r.ReadObject(
        "device",
        [&](ContentReader& d) {
            ReadInstalledApps(d, s.device.installedApps);
            std::string network;
            // With three words on offer, whatever is neither online nor offline here is auto. When
            // nothing was read, the mode stays as it was.
            if (d.ReadOneOf("network", {"auto", "online", "offline"}, network, required))
                s.device.network = network == "online"    ? NetworkMode::Online
                                   : network == "offline" ? NetworkMode::Offline
                                                          : NetworkMode::Auto;
            ReadNumber(d, "networkProbeSeconds", s.device.networkProbeSeconds, pass, positive,
                       "a number of seconds above 0");
        },
        required);
    r.Finish();
}

}  // namespace

// Malformed text returns before `settings` is touched. For {"ads": {"rewardedSeconds": -1,
// "interstitialRevenue": 0.01}} the revenue is stored, the seconds keep their default and a
// warning comes back.
std::vector<std::string> ApplySettingsOverride(Settings& settings, std::string_view text,
                                               const std::string& name) {
    auto file = ContentFile::Parse(text, name);
    if (!file) return file.errors();
    // Each field is stored only when it is valid, so a bad one keeps what `settings` had.
    std::vector<std::string> warnings;
    ContentReader reader = file->Reader(warnings);
    ReadSettings(reader, settings, Pass::Override);
    return warnings;
}

Result<LoadedSettings> LoadSettings(const ContentRoot& root,
                                    const std::optional<std::filesystem::path>& overridePath,
                                    std::string_view defaultsPath) {
    auto file = ContentFile::Load(defaultsPath, root);
    if (!file) return Result<LoadedSettings>::Fail(file.errors());
    std::vector<std::string> errors;
    LoadedSettings loaded;
    ContentReader reader = file->Reader(errors);
    ReadSettings(reader, loaded.settings, Pass::Defaults);
    // Checked before the override is looked at, so an override cannot make up for a broken
    // default. The partly filled `loaded` is dropped here.
    if (!errors.empty()) return Result<LoadedSettings>::Fail(std::move(errors));

    if (overridePath && std::filesystem::exists(*overridePath)) {
        std::ifstream in(*overridePath, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // An override that cannot be opened costs a warning, not the load: the result is still Ok,
        // with the defaults alone.
        if (!in)
            loaded.warnings.push_back(overridePath->string() +
                                      ": cannot be read; the defaults are kept");
        else
            loaded.warnings =
                ApplySettingsOverride(loaded.settings, text.str(), overridePath->string());
    }
    return Result<LoadedSettings>::Ok(std::move(loaded));
}

}  // namespace vm
