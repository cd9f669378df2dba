#pragma once
// AdMediation: the ad mediation SDK as the game sees it. Full-screen rewarded videos and
// interstitials, each loaded before it can show, and the SDK's events.
//
// Events, all on the main thread, for one shown ad in this order:
//   onImpression      when it starts showing, with its revenue
//   onAdRewarded      a rewarded video was watched to its end (never for an interstitial)
//   onInterstitialClosed   an interstitial closed
//   onAdClosed        last, for every shown ad, saying whether it paid
// Handlers may request the next ad from onAdClosed. Only one full-screen ad shows at a time.
//
// AdMediation::Get() is the game's SDK: the installed one, or a LocalAdMediation over the
// settings' ads until something else is installed.

#include "platform/content/EnumNames.h"
#include "platform/engine/Event.h"
#include "platform/services/settings/Secret.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vm {

enum class AdFormat : int32_t { Interstitial = 0, Rewarded = 1 };
VM_ENUM_NAMES(AdFormat, Interstitial, Rewarded);

// The SDK's placement record handed to reward handlers.
struct AdPlacement {
    std::string name;
};

// What the SDK tells about one shown ad. The revenue can be missing (a network that does not
// report it); handlers must not take it as 0.
struct AdImpression {
    AdFormat format = AdFormat::Rewarded;
    std::string placement;
    std::string network;            // the ad network that filled it
    std::optional<double> revenue;  // US dollars
    std::string country;
    std::string encryptedCPM;
    std::string adUnit;
    std::string precision;
    std::string instanceId;
    std::string instanceName;
    std::optional<double> lifetimeRevenue;  // US dollars, over the session
};

struct AdClosed {
    AdFormat format = AdFormat::Rewarded;
    std::string placement;
    bool rewarded = false;
};

// A test ad the game draws itself (the local SDK's ads): its countdown in real seconds.
struct TestAd {
    AdFormat format = AdFormat::Rewarded;
    std::string placement;
    // Rewarded: how long it must run to pay. Interstitial: how long before it can be closed.
    double durationSeconds = 0.0;
    double elapsedSeconds = 0.0;  // real time since it showed; the game's time scale is no part

    double SecondsLeft() const {
        return elapsedSeconds >= durationSeconds ? 0.0 : durationSeconds - elapsedSeconds;
    }
    bool CountdownDone() const { return elapsedSeconds >= durationSeconds; }
    // A rewarded ad can be closed at any time (early: without the reward); an interstitial
    // once its countdown is done.
    bool CanClose() const { return format == AdFormat::Rewarded || CountdownDone(); }
    bool ClosingPays() const { return format == AdFormat::Rewarded && CountdownDone(); }
};

class AdMediation {
  public:
    virtual ~AdMediation() = default;

    static constexpr std::string_view kDefaultRewardedPlacement = "DefaultRewardedVideo";

    // Start-up: checks the SDK's integration (it reports problems to the log), then starts it
    // with the app key.
    virtual void ValidateIntegration() {}
    virtual void Init(const Secret& /*appKey*/) {}

    virtual void LoadInterstitial() = 0;
    [[nodiscard]] virtual bool IsInterstitialReady() = 0;
    // Shows the loaded interstitial; false, and nothing shows, when none is ready or an ad is
    // showing.
    [[nodiscard]] virtual bool ShowInterstitial(std::string_view placement) = 0;
    [[nodiscard]] virtual bool IsRewardedVideoAvailable() = 0;
    // Shows the loaded rewarded video; false as above.
    [[nodiscard]] virtual bool ShowRewardedVideo(
        std::string_view placement = kDefaultRewardedPlacement) = 0;

    // The test ad showing, for the game to draw; none when nothing shows or when the SDK
    // draws its own ads.
    [[nodiscard]] virtual std::optional<TestAd> ShowingTestAd() const { return std::nullopt; }
    // The test ad's close button: ends it, raising the events above. Returns whether it paid;
    // false, and nothing happens, when no test ad can be closed now.
    virtual bool CloseTestAd() { return false; }

    Event<const AdImpression&> onImpression;
    Event<const AdPlacement&> onAdRewarded;
    Event<> onInterstitialClosed;
    Event<const AdClosed&> onAdClosed;

    [[nodiscard]] static AdMediation& Get();
    // Takes ownership and returns the SDK it replaces (null when none was made yet). Installing
    // null makes the next Get build the local one again.
    static std::unique_ptr<AdMediation> Install(std::unique_ptr<AdMediation> mediation);
};

}  // namespace vm
