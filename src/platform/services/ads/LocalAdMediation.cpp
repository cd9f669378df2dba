/*
 * Simulates an ad SDK with one loaded flag per format and at most one ad showing. Queries and
 * shows go through TryLoad, which decides by chance whether an ad is found; Show spends that ad,
 * records the start time and raises the impression. Nothing ticks here: ShowingTestAd works out
 * the elapsed time from the clock whenever it is asked, and CloseTestAd ends the ad and raises the
 * closing events.
 */
#include "platform/services/ads/LocalAdMediation.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

#include <chrono>

namespace vm {
namespace {

// Steady time, so a change of the system's wall clock cannot move a countdown.
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

LocalAdMediation::LocalAdMediation(AdSettings settings, Clock clock, Draw draw)
    : settings_(settings),
      clock_(clock ? std::move(clock) : Clock(SteadySeconds)),
      draw_(draw ? std::move(draw) : Draw([] { return Random::Value(); })) {}

// A loaded ad stays loaded until Show spends it, so further queries make no draw. While nothing is
// loaded each call draws again: at rate 0.25, a draw of 0.6 fails and a later 0.1 fills.
bool LocalAdMediation::TryLoad(AdFormat format) {
    bool& loaded = format == AdFormat::Rewarded ? rewardedLoaded_ : interstitialLoaded_;
    if (loaded) return true;
    const double rate =
        (format == AdFormat::Rewarded ? settings_.rewarded : settings_.interstitial).rate;
    // The ends need no draw: "always" must fill even when the draw lands on 1.
    loaded = rate >= 1.0 || (rate > 0.0 && draw_() < rate);
    return loaded;
}

void LocalAdMediation::ValidateIntegration() {
    Log::Debug("ads: local test ads, nothing to validate");
}

void LocalAdMediation::Init(const Secret& appKey) {
    Log::Debug("ads: local test ads started (app key {})", appKey.State());
}

void LocalAdMediation::LoadInterstitial() {
    (void)TryLoad(AdFormat::Interstitial);
}
bool LocalAdMediation::IsInterstitialReady() {
    return TryLoad(AdFormat::Interstitial);
}
bool LocalAdMediation::IsRewardedVideoAvailable() {
    return TryLoad(AdFormat::Rewarded);
}

bool LocalAdMediation::ShowInterstitial(std::string_view placement) {
    return Show(AdFormat::Interstitial, placement);
}
bool LocalAdMediation::ShowRewardedVideo(std::string_view placement) {
    return Show(AdFormat::Rewarded, placement);
}

bool LocalAdMediation::Show(AdFormat format, std::string_view placement) {
    bool& loaded = format == AdFormat::Rewarded ? rewardedLoaded_ : interstitialLoaded_;
    // showing_ is tested first, so a show refused because of another ad neither draws nor loads
    // anything.
    if (showing_ || !TryLoad(format)) {
        Log::Warning("ads: no {} shown ({})", EnumName(format),
                     showing_ ? "another ad is showing" : "none is loaded");
        return false;
    }
    // The flag and showing_ are both set before onImpression is raised, so a handler that asks for
    // another show from there is refused.
    loaded = false;
    showing_ = Showing{format, std::string(placement), clock_()};
    const double revenue =
        format == AdFormat::Rewarded ? settings_.rewardedRevenue : settings_.interstitialRevenue;
    AdImpression impression;
    impression.format = format;
    impression.placement = std::string(placement);
    impression.network = std::string(kNetwork);
    impression.revenue = revenue;
    impression.adUnit = std::string(EnumName(format));
    impression.precision = "estimated";
    impression.instanceId = "0";
    impression.instanceName = std::string(kNetwork);
    // Added before it is copied into the impression, so the total includes this ad: two ads at
    // 0.02 report 0.02, then 0.04.
    lifetimeRevenue_ += revenue;
    impression.lifetimeRevenue = lifetimeRevenue_;
    onImpression.Raise(impression);
    return true;
}

std::optional<TestAd> LocalAdMediation::ShowingTestAd() const {
    if (!showing_) return std::nullopt;
    TestAd ad;
    ad.format = showing_->format;
    ad.placement = showing_->placement;
    ad.durationSeconds = showing_->format == AdFormat::Rewarded ? settings_.rewardedSeconds
                                                                : settings_.interstitialSeconds;
    // A clock that went back (it should not) counts as no time.
    ad.elapsedSeconds = std::max(0.0, clock_() - showing_->startSeconds);
    return ad;
}

bool LocalAdMediation::CloseTestAd() {
    // A copy taken at one clock reading: CanClose and ClosingPays judge the same moment, and the
    // placement outlives the reset below.
    const auto ad = ShowingTestAd();
    if (!ad || !ad->CanClose()) return false;
    // Cleared first: handlers may show the next ad.
    showing_.reset();
    // A 30-second rewarded ad closed at 12 seconds gives false: onAdRewarded is skipped, yet
    // onAdClosed still goes out with rewarded false.
    const bool pays = ad->ClosingPays();
    if (pays) onAdRewarded.Raise(AdPlacement{ad->placement});
    if (ad->format == AdFormat::Interstitial) onInterstitialClosed.Raise();
    onAdClosed.Raise(AdClosed{ad->format, ad->placement, pays});
    return pays;
}

}  // namespace vm
