/*
 * Answers requests for ads either through the mediation SDK or with a partner video in its own
 * layer. ShowAd() stores the caller's callbacks in request_, picks the route and falls back to the
 * video when mediation has nothing to show. One request runs at a time, and Settle() ends it by
 * running one of its callbacks. For the video, Update() counts down to the close button, whose
 * click leads to OnPartnerClose(). Update() also mirrors the mediation's test ad on a layer of its
 * own, and a separate check reports the partner game's installation.
 */
#include "services/AdWindow.h"

#include "core/AdRequestLinks.h"
#include "core/Seam.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/services/Analytics.h"
#include "platform/services/ads/AdMediation.h"
#include "platform/services/device/Device.h"
#include "platform/services/sdk/AttributionSdk.h"
#include "platform/services/sdk/SocialSdk.h"
#include "platform/services/settings/Settings.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/VideoPlayerStandIn.h"
#include "services/AudioManager.h"

#include <cmath>
#include <utility>

namespace vm {
namespace {

void SetActive(const Ref<GameObject>& object, bool on) {
    if (GameObject* o = object.Get()) o->SetActive(on);
}

// A text with its "{0}" replaced by whole seconds, rounded up (a countdown never shows 0
// while time is left).
std::string WithSeconds(std::string_view key, double seconds) {
    std::string text = LocalizationTable::Instance().Get(key);
    // Only the first placeholder is replaced, and a text without one comes back unchanged. With
    // 4.2 seconds left it shows 5.
    const auto at = text.find("{0}");
    if (at != std::string::npos)
        text.replace(at, 3, std::to_string(static_cast<int>(std::ceil(seconds))));
    return text;
}

Image* ButtonImage(const Ref<Button>& button) {
    return button ? button->GetComponent<Image>() : nullptr;
}

}  // namespace

void AdWindow::Awake() {
    RegisterInstance(this);
}

void AdWindow::Start() {
    AdMediation& sdk = AdMediation::Get();
    sdk.LoadInterstitial();
    // Each closed interstitial loads the next, so that a later request can find one ready.
    interClosedSub_ = sdk.onInterstitialClosed.Subscribe([this] { ResetInterMediation(); });
    if (Button* b = btnUrl.Get()) b->onClick.AddListener([this] { OpenLink(); });
    if (Button* b = testAdClose.Get()) b->onClick.AddListener([this] { CloseTestAd(); });
    CheckPartnerInstallEvent();
    if (AdRequestLinks* links = Seam<AdRequestLinks>::Get())
        levelRaisedSub_ =
            links->MaxOpenedLevelRaised().Subscribe([this] { CheckPartnerInstallEvent(); });
}

void AdWindow::Update() {
    if (isActivePromo) {
        // Real time: the player gets out of a video shown over a paused game.
        activeTimeAd -= Time::UnscaledDeltaTime();
        if (Text* t = countdownText.Get()) t->SetText(WithSeconds("UI_Ad_CloseIn", activeTimeAd));
        // Clearing the flag stops the countdown, so the close button's fade starts once for each
        // video.
        if (activeTimeAd <= 0.0f) {
            isActivePromo = false;
            ShowCloseButton();
        }
    }
    RefreshTestAd();
}

void AdWindow::ShowAd(AdType adType, Callback onReward, Callback onNoReward) {
    // The quest counts the request itself, whether or not the ad is watched.
    if (AdRequestLinks* links = Seam<AdRequestLinks>::Get()) links->OnAdRequested();
    // Counted before the busy check, so a refused request also moves the alternation in
    // CheckShowMediationAd() on by one.
    IncreaseCounter();
    if (request_.active) {
        Log::Warning("ads: a {} request came while another ad is showing; it gets none",
                     EnumName(adType));
        if (onNoReward) onNoReward();
        return;
    }
    request_ = Request{true, adType, std::move(onReward), std::move(onNoReward)};
    if (CheckShowMediationAd(adType)) {
        AdMediation& sdk = AdMediation::Get();
        if (adType == AdType::Rewarded && sdk.IsRewardedVideoAvailable()) {
            // Subscribed before showing so that no event is missed. If showing fails, both
            // subscriptions are dropped, or a later ad's events could settle this request, and the
            // partner video takes over.
            ListenToMediation();
            if (sdk.ShowRewardedVideo()) return;
            rewardedSub_.Unsubscribe();
            closedSub_.Unsubscribe();
        } else if (adType == AdType::Inter && sdk.IsInterstitialReady()) {
            // The continuation first: the interstitial covers whatever it opens.
            Settle(true);
            (void)sdk.ShowInterstitial(kInterPlacement);
            return;
        }
    }
    // Empty callbacks tell ShowOrviaAD() to carry on with the request already stored in request_.
    ShowOrviaAD(adType, {}, {});
}

// Decides by the count that includes the current request. Without the partner game installed,
// request 1 gets the partner video, 2 mediation, 3 the video, 4 mediation. With it installed,
// every request from the second on tries mediation.
bool AdWindow::CheckShowMediationAd(AdType /*adType*/) {
    const int32_t n = counterReward.Value();
    if (IsAppInstalled(packegName) && n > 1) return true;
    if (n < 2) return false;
    return n % 2 == 0;
}

// While a request is active, a call with both callbacks empty is taken as its continuation; one
// with a callback is refused and gets onNoReward.
void AdWindow::ShowOrviaAD(AdType adType, Callback onReward, Callback onNoReward) {
    // Called by ShowAd with its request already in flight, or directly as a request of its own.
    if (!request_.active) {
        request_ = Request{true, adType, std::move(onReward), std::move(onNoReward)};
    } else if (onReward || onNoReward) {
        Log::Warning("ads: a partner video was asked for while another ad is showing");
        if (onNoReward) onNoReward();
        return;
    }
    // Loaded on first use and then kept. A failed load leaves an empty config in place, so it is
    // not tried again by later ads.
    if (!promoConfig) {
        auto loaded = LoadPromoConfig();
        for (const std::string& e : loaded.errors()) Log::Error("{}", e);
        promoConfig = loaded ? loaded.value() : std::make_shared<PromoConfig>();
    }
    const auto count = static_cast<int>(promoConfig->promogroups.size());
    // The drawn number is used directly as a group key, so the config's groups need keys numbered
    // from 0 without gaps; a miss leaves an empty group and no clip.
    promoGroupType = static_cast<PromoGroupType>(count > 0 ? Random::Range(0, count) : 0);
    const PromoGroup* group = promoConfig->promogroups.Find(promoGroupType);
    if (!group)
        Log::Error("ads: no partner creative {} in the promo config; the video runs without a clip",
                   static_cast<int>(promoGroupType));
    promoGroup = group ? *group : PromoGroup{};
    url = adType == AdType::Rewarded ? promoConfig->urlRewardAD : promoConfig->urlInterAD;
    bool hasClip = false;
    if (VideoPlayerStandIn* video = videoPlayer.Get()) {
        hasClip = !promoGroup.adVideo.empty() && video->SetClip(promoGroup.adVideo);
        if (!hasClip && !promoGroup.adVideo.empty())
            Log::Error("ads: no video clip \"{}\"", promoGroup.adVideo);
        video->gameObject().SetActive(hasClip);
    }

    SetActive(download, false);
    if (Button* close = closeBtn.Get()) {
        // The button is reused for each video; without this, every earlier showing would add
        // another OnPartnerClose() call to a click.
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([this] { OnPartnerClose(); });
    }
    activeTimeAd =
        adType == AdType::Inter ? promoGroup.timeActiveAdInter : promoGroup.timeActiveAdReward;

    slider.Kill();
    if (Slider* bar = adBar.Get()) bar->SetValueWithoutNotify(0.0f);
    // The bar only decides when the download object appears; the close button follows
    // activeTimeAd. The floor of 0 covers durations shorter than kBarShortening.
    const float barSeconds = std::max(0.0f, promoGroup.durationTIme - kBarShortening);
    slider = Tween::Value(0.0f, 1.0f, barSeconds,
                          [bar = adBar](float v) {
                              if (Slider* s = bar.Get()) s->SetValueWithoutNotify(v);
                          })
                 .SetEase(Ease::Linear)
                 .SetTimeBase(TimeBase::Real)
                 .SetOwner(this)
                 .OnComplete([this] { SetActive(download, true); });

    if (AudioManager* audio = AudioManager::Instance()) audio->OffAllSound();

    if (Button* close = closeBtn.Get()) {
        // The button is active but transparent and takes no clicks until ShowCloseButton() has
        // faded it in.
        close->interactable = false;
        close->gameObject().SetActive(true);
    }
    if (Image* image = ButtonImage(closeBtn)) image->color.w = 0.0f;
    if (Text* t = countdownText.Get()) {
        t->gameObject().SetActive(true);
        t->SetText(WithSeconds("UI_Ad_CloseIn", activeTimeAd));
    }

    if (Canvas* c = canvas.Get()) c->SetEnabled(true);
    SetActive(root, true);
    if (VideoPlayerStandIn* video = videoPlayer.Get(); video && hasClip) video->Play();
    if (GraphicRaycaster* r = graphicRaycaster.Get()) r->SetEnabled(true);
    isActivePromo = true;
}

// Clicks are accepted only when the fade ends. It runs in real time, so a paused game does not
// hold it up, and it still enables the button when there is no image to fade.
void AdWindow::ShowCloseButton() {
    if (Text* t = countdownText.Get()) t->gameObject().SetActive(false);
    Image* image = ButtonImage(closeBtn);
    const float from = image ? image->color.w : 0.0f;
    Tween::Value(from, 1.0f, kCloseFadeSeconds,
                 [button = closeBtn](float a) {
                     if (Image* i = ButtonImage(button)) i->color.w = a;
                 })
        .SetTimeBase(TimeBase::Real)
        .SetOwner(this)
        .OnComplete([button = closeBtn] {
            if (Button* b = button.Get()) b->interactable = true;
        });
}

void AdWindow::OnPartnerClose() {
    // The type has to be read before Settle(), which resets request_. An interstitial's
    // continuation runs while the layer still covers the screen.
    if (request_.type == AdType::Inter) {
        Settle(true);
        CloseWindow();
    } else {
        // The reward comes once the layer has closed and the sound is back.
        CloseWindow();
        Settle(true);
    }
}

// Hides the layer and restores the sound but leaves request_ alone, so the caller must also call
// Settle().
void AdWindow::CloseWindow() {
    slider.Kill();
    isActivePromo = false;
    // Each group comes back by its own switch: sound off and music on brings the music back.
    if (AudioManager* audio = AudioManager::Instance()) audio->OnAllSound();
    if (VideoPlayerStandIn* video = videoPlayer.Get()) video->Stop();
    if (Canvas* c = canvas.Get()) c->SetEnabled(false);
    if (GraphicRaycaster* r = graphicRaycaster.Get()) r->SetEnabled(false);
    SetActive(root, false);
}

void AdWindow::OpenLink() {
    Analytics::Instance().LogEvent("Click_On_Orvia_Ads");
    (void)Device::Get().OpenAddress(url);
}

bool AdWindow::IsAppInstalled(std::string_view idSetting) const {
    const Secret* id = Settings::Get().Id(idSetting);
    // A missing setting counts as not installed.
    return id && Device::Get().IsAppInstalled(id->Reveal());
}

void AdWindow::IncreaseCounter() {
    counterReward.SetValue(counterReward.Value() + 1);
}

void AdWindow::ResetInterMediation() {
    AdMediation::Get().LoadInterstitial();
}

// Uses two stored flags. A run that finds the game absent sets kDontInstallKey; a later one that
// finds it installed sets kInstalledKey and reports. If it was there from the start, the first
// flag is missing and nothing is sent.
void AdWindow::CheckPartnerInstallEvent() {
    IKeyValueStore& store = Store::Get();
    const bool installed = IsAppInstalled(packegName);
    if (!installed && !store.HasKey(kDontInstallKey)) {
        store.SetInt(kDontInstallKey, 1);
        (void)store.Save();
    }
    // Only an install after the game saw the partner game absent is reported, once.
    if (store.HasKey(kDontInstallKey) && installed && !store.HasKey(kInstalledKey)) {
        // Stored before the events are sent, so a stop in between can lose the report but, once
        // saved, not repeat it.
        store.SetInt(kInstalledKey, 1);
        (void)store.Save();
        Log::Debug("ads: the partner game was installed");
        SocialSdk::Get().LogAppEvent(kInstalledKey, 1.0, {});
        AttributionSdk::Get().SendEvent(kInstalledKey, {{"Install", "Orvia"}});
    }
}

bool AdWindow::IsPartnerVideoShown() const {
    const GameObject* layer = root.Get();
    return layer && layer->activeSelf();
}

bool AdWindow::IsTestAdShown() const {
    const GameObject* layer = testAdRoot.Get();
    return layer && layer->activeSelf();
}

void AdWindow::CloseTestAd() {
    (void)AdMediation::Get().CloseTestAd();
}

void AdWindow::ListenToMediation() {
    AdMediation& sdk = AdMediation::Get();
    earned_ = false;
    rewardedSub_ = sdk.onAdRewarded.Subscribe([this](const AdPlacement&) { earned_ = true; });
    closedSub_ = sdk.onAdClosed.Subscribe([this](const AdClosed& c) { OnMediationClosed(c); });
}

void AdWindow::OnMediationClosed(const AdClosed& closed) {
    // Either sign is enough: a reward event seen earlier, or the closing event's own flag when no
    // such event has arrived.
    Settle(earned_ || closed.rewarded);
}

void AdWindow::Settle(bool rewarded) {
    if (!request_.active) return;
    // Cleared before the callback runs: it may ask for the next ad.
    Request done = std::exchange(request_, Request{});
    // Also has to precede the callback: an ad requested from inside it makes new subscriptions,
    // which would be dropped here. `done` keeps the running callback alive when request_ is
    // overwritten.
    rewardedSub_.Unsubscribe();
    closedSub_.Unsubscribe();
    earned_ = false;
    const Callback& outcome = rewarded ? done.onReward : done.onNoReward;
    if (outcome) outcome();
}

// Polled every frame: the layer is shown exactly while the mediation reports a test ad, and its
// texts and close button follow that ad's state.
void AdWindow::RefreshTestAd() {
    GameObject* layer = testAdRoot.Get();
    if (!layer) return;
    const std::optional<TestAd> ad = AdMediation::Get().ShowingTestAd();
    layer->SetActive(ad.has_value());
    if (!ad) return;
    const bool rewarded = ad->format == AdFormat::Rewarded;
    if (Text* t = testAdTitle.Get())
        t->SetText(
            LocalizationTable::Instance().Get(rewarded ? "UI_Ad_TestRewarded" : "UI_Ad_TestInter"));
    if (Text* t = testAdCountdown.Get()) {
        if (!ad->CountdownDone())
            t->SetText(
                WithSeconds(rewarded ? "UI_Ad_RewardIn" : "UI_Ad_CloseIn", ad->SecondsLeft()));
        else
            t->SetText(rewarded ? LocalizationTable::Instance().Get("UI_Ad_RewardEarned") : "");
    }
    if (Button* close = testAdClose.Get()) close->gameObject().SetActive(ad->CanClose());
}

}  // namespace vm
