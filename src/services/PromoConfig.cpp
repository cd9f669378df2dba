#include "services/PromoConfig.h"

#include "art/UiArt.h"
#include "core/ConfigLoading.h"

#include <algorithm>

namespace vm {
namespace {

bool IsKnownClip(const std::string& name) {
    const auto& clips = GameClips();  // the game's own clips, installed or not
    return std::any_of(clips.begin(), clips.end(),
                       [&](const ClipInfo& clip) { return clip.name == name; });
}

void ReadSeconds(ContentReader& r, std::string_view key, float& out) {
    if (r.Read(key, out) && !(out >= 0.0f)) r.Error(key, "must be 0 or more seconds");
}

}  // namespace

void ContentObject<PromoGroup>::Read(ContentReader& r, PromoGroup& group) {
    if (r.Read("adVideo", group.adVideo) && !IsKnownClip(group.adVideo))
        r.Error("adVideo", "no video clip \"" + group.adVideo + "\"");
    r.ReadOptional("linkAd", group.linkAd);
    ReadSeconds(r, "timeActiveAdInter", group.timeActiveAdInter);
    ReadSeconds(r, "timeActiveAdReward", group.timeActiveAdReward);
    // The bar runs for the duration minus 1 s, so a shorter video would have no bar.
    if (r.Read("durationTIme", group.durationTIme) && !(group.durationTIme > 1.0f))
        r.Error("durationTIme", "must be more than 1 second");
}

void ContentObject<PromoConfig>::Read(ContentReader& r, PromoConfig& config) {
    for (auto [key, url] : {std::pair{"urlInterAD", &config.urlInterAD},
                            std::pair{"urlRewardAD", &config.urlRewardAD}}) {
        if (r.Read(key, *url) && url->empty()) r.Error(key, "must name an address setting");
    }
    // The keys are checked from their list, so a bad entry does not hide a missing key.
    (void)r.Read("promogroups", config.promogroups);
    const auto& keys = config.promogroups.keyData;
    if (!r.Has("promogroups")) return;
    if (keys.empty()) r.Error("promogroups", "must hold at least one creative");
    // A creative is drawn by a random key below the count, so the keys must be 0 to count-1.
    for (int32_t key = 0; key < static_cast<int32_t>(keys.size()); ++key) {
        const auto type = static_cast<PromoGroupType>(key);
        if (std::find(keys.begin(), keys.end(), type) == keys.end())
            r.Error("promogroups", "missing the creative " + std::string(EnumName(type)) +
                                       " (keys must be 0 to count-1)");
    }
}

Result<std::shared_ptr<PromoConfig>> LoadPromoConfig(std::string_view path,
                                                     const ContentRoot& root) {
    return LoadSharedContent<PromoConfig>(path, root);
}

}  // namespace vm
