#pragma once
// AdWindow: the only way to request an advertisement, and the partner game's own video ad.
//
// One in the main scene; the first one created is the Instance. It owns its own layer above
// every window (not a Window): the partner video (root) and the full-screen test ads of the
// local mediation SDK (testAdRoot).
//
// A request, ShowAd(type, onReward, onNoReward), ends in exactly one of its two callbacks:
//   - onReward: a rewarded ad watched to its reward, the partner video closed (it pays: its
//     close button only shows after the countdown), or an interstitial's continuation (run
//     before the SDK's interstitial shows, or when the partner video's close is pressed);
//   - onNoReward: a rewarded SDK video closed without its reward, or a request refused because
//     another is still in flight.
// Only AdWindow listens to the SDK's events, only while its request is in flight; the listener
// goes when that ad closes, so a later, unrelated ad never pays an old request.
//
// Choice of source: every request counts ("CounterReward") and advances the WatcherAD quest;
// the first request of a player's life is the partner video; afterwards, with the partner game
// installed every request goes to the SDK, else even counts go to the SDK and odd ones to the
// partner video. When the SDK has nothing ready the partner video plays instead.
//
// The partner video's countdown, progress bar and close-button fade run on real time: a paused
// game (time scale 0) still lets the player out. Audio is muted while it plays; closing gives
// each group (sound, music) back by its own switch.

#include "core/Savable.h"
#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "services/AdType.h"
#include "services/PromoConfig.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vm {

class Button;
class Canvas;
class GameObject;
class GraphicRaycaster;
class Image;
class Slider;
class Text;
class VideoPlayerStandIn;
struct AdClosed;

class AdWindow : public Component, public KeepFirstInstance<AdWindow> {
  public:
    using Callback = std::function<void()>;

    static constexpr const char* kCounterKey = "CounterReward";
    static constexpr const char* kDontInstallKey = "Orvia_Dont_Install";
    static constexpr const char* kInstalledKey = "Orvia_Installed";
    static constexpr std::string_view kInterPlacement = "Level_Complete";
    static constexpr float kCloseFadeSeconds = 0.3f;
    // The bar runs for the creative's duration minus this.
    static constexpr float kBarShortening = 1.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The request (see above). Runs exactly one of the callbacks, once; either may be empty.
    void ShowAd(AdType adType, Callback onReward, Callback onNoReward = {});
    // Whether the request just counted goes to the SDK (true) or the partner video.
    [[nodiscard]] bool CheckShowMediationAd(AdType adType);
    // Plays the partner video for a request; a creative missing from the config plays the
    // countdown without a clip (default times) and still ends the request.
    void ShowOrviaAD(AdType adType, Callback onReward, Callback onNoReward = {});
    // Ends the partner video: the bar stops, audio comes back by its switches, the layer hides.
    void CloseWindow();
    // The store button: "Click_On_Orvia_Ads" and the address setting `url`; the video stays.
    void OpenLink();
    // Whether the app with the id of setting `idSetting` is installed; false on any error.
    [[nodiscard]] bool IsAppInstalled(std::string_view idSetting) const;
    void IncreaseCounter();
    void ResetInterMediation();
    void CheckPartnerInstallEvent();

    // A request waits for its ad to end.
    [[nodiscard]] bool IsRequestInFlight() const { return request_.active; }
    [[nodiscard]] bool IsPartnerVideoShown() const;
    [[nodiscard]] bool IsTestAdShown() const;
    // The test ad's close button (the layout binds it).
    void CloseTestAd();

    SavableInt counterReward{kCounterKey, 0};
    std::shared_ptr<PromoConfig> promoConfig;  // null at Awake: loaded from content
    PromoGroup promoGroup;
    PromoGroupType promoGroupType = PromoGroupType::PromoA;
    std::string url;                          // address setting the store button opens
    std::string packegName = "partnerAppId";  // id setting of the partner game
    float activeTimeAd = 0.0f;                // real seconds left before the close button
    bool isActivePromo = false;
    TweenHandle slider;

    // Layout parts (BuildAdWindow sets them).
    Ref<GameObject> root;
    Ref<Canvas> canvas;
    Ref<GraphicRaycaster> graphicRaycaster;
    Ref<VideoPlayerStandIn> videoPlayer;
    Ref<Slider> adBar;
    Ref<Button> closeBtn;
    Ref<Button> btnUrl;
    Ref<GameObject> download;
    Ref<Text> countdownText;
    // The test-ad layer.
    Ref<GameObject> testAdRoot;
    Ref<Text> testAdTitle;
    Ref<Text> testAdCountdown;
    Ref<Button> testAdClose;

  private:
    struct Request {
        bool active = false;
        AdType type = AdType::Rewarded;
        Callback onReward;
        Callback onNoReward;
    };
    // Ends the request in flight with one outcome; later calls do nothing.
    void Settle(bool rewarded);
    void ListenToMediation();
    void OnMediationClosed(const AdClosed& closed);
    void OnPartnerClose();
    void ShowCloseButton();
    void RefreshTestAd();

    Request request_;
    bool earned_ = false;  // the SDK's ad-rewarded event came for the request in flight
    Subscription rewardedSub_, closedSub_;
    Subscription interClosedSub_, levelRaisedSub_;
};

}  // namespace vm
