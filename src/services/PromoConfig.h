#pragma once
// PromoConfig: the partner game's own video ads (content/config/promoConfig.json). Each creative
// (PromoGroup) names the clip the video stand-in plays, the seconds before the close button
// shows (interstitial-type and rewarded-type) and how long the video runs (the progress bar runs
// for that minus 1 second). The two store addresses are names of address settings
// (Settings::Address), never addresses: the device opens only what the settings hold.
//
// Checked at load, each error naming the file and the field: every creative's clip is one the
// video stand-in can play, its times are 0 or more and its duration above 1 s, and the
// creatives' keys are 0 to count-1.

#include "platform/content/ContentFile.h"
#include "platform/content/EnumNames.h"
#include "platform/content/SerializedDictionary.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vm {

enum class PromoGroupType : int32_t { PromoA = 0, PromoB = 1, PromoC = 2, PromoD = 3 };
VM_ENUM_NAMES(PromoGroupType, PromoA, PromoB, PromoC, PromoD);

struct PromoGroup {
    std::string adVideo;              // clip name of the video stand-in; empty: no clip
    std::string linkAd;               // kept with the creative, not read by the game
    float timeActiveAdInter = 5.0f;   // seconds before the close button (interstitial type)
    float timeActiveAdReward = 5.0f;  // the same for a rewarded-type video
    float durationTIme = 6.0f;        // seconds; the bar runs for this minus 1
};

using PromoGroups = SerializedDictionary<PromoGroupType, PromoGroup>;

struct PromoConfig {
    std::string urlInterAD;   // address setting opened by an interstitial-type video
    std::string urlRewardAD;  // address setting opened by a rewarded-type video
    PromoGroups promogroups;
};

[[nodiscard]] Result<std::shared_ptr<PromoConfig>> LoadPromoConfig(
    std::string_view path = "config/promoConfig.json",
    const ContentRoot& root = ContentRoot::Global());

template <>
struct ContentObject<PromoGroup> {
    static void Read(ContentReader& r, PromoGroup& group);
};
template <>
struct ContentObject<PromoConfig> {
    static void Read(ContentReader& r, PromoConfig& config);
};

}  // namespace vm
