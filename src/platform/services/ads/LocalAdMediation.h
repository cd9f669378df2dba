#pragma once
// LocalAdMediation: the desktop's ad SDK. Its ads are test ads the game draws full screen
// (ShowingTestAd) with their own countdown in real time and a close button (CloseTestAd).
//
// Fill: each load of a format finds an ad with the settings' rate (1 "always": every load, 0
// "never": none, else that chance). A load that finds none is tried again at the next query,
// as an SDK retries in the background; a shown ad is used up. Loads happen on demand: at
// LoadInterstitial, at an availability query, and at a show with nothing loaded.
//
// The clock (real seconds, any origin) and the draw (uniform in [0, 1]) are injected so tests
// run headless and repeatable.

#include "platform/services/ads/AdMediation.h"
#include "platform/services/settings/Settings.h"

#include <functional>
#include <optional>

namespace vm {

class LocalAdMediation final : public AdMediation {
  public:
    using Clock = std::function<double()>;
    using Draw = std::function<float()>;

    static constexpr std::string_view kNetwork = "local";

    // Null clock: the steady clock. Null draw: the general random source.
    explicit LocalAdMediation(AdSettings settings, Clock clock = {}, Draw draw = {});

    void ValidateIntegration() override;
    void Init(const Secret& appKey) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    bool ShowInterstitial(std::string_view placement) override;
    bool IsRewardedVideoAvailable() override;
    bool ShowRewardedVideo(std::string_view placement = kDefaultRewardedPlacement) override;

    std::optional<TestAd> ShowingTestAd() const override;
    bool CloseTestAd() override;

    const AdSettings& settings() const { return settings_; }

  private:
    struct Showing {
        AdFormat format;
        std::string placement;
        double startSeconds;
    };
    // One load attempt when nothing is loaded; whether an ad is loaded afterwards.
    bool TryLoad(AdFormat format);
    bool Show(AdFormat format, std::string_view placement);

    AdSettings settings_;
    double lifetimeRevenue_ = 0.0;
    Clock clock_;
    Draw draw_;
    bool rewardedLoaded_ = false;
    bool interstitialLoaded_ = false;
    std::optional<Showing> showing_;
};

}  // namespace vm
