/*
 * Runs the shop's daily free-coin block from three saved values: whether the free claim was taken,
 * how many videos were watched, and when the day began. Update measures the day and resets it when
 * it is over. A press on the button leads, directly or through a rewarded ad, to ClaimFreeCoin,
 * which pays and then has UpdateBtn redraw the block from the saved values. InitBtn must run
 * before a claim, since it computes the reward to pay.
 */
#include "services/FreeCoins.h"

#include "core/FloatExtension.h"
#include "core/Seam.h"
#include "core/ShopLinks.h"
#include "economy/ResourceData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/services/Analytics.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdWindow.h"
#include "services/AudioManager.h"
#include "services/VibrationManager.h"

#include <algorithm>

namespace vm {

void FreeCoins::Start() {
    language_ = LocalizationTable::Instance().onLanguageChanged.Subscribe(
        [this](LanguageGame) { ChangeLocalization(); });
    InitTime();
}

void FreeCoins::InitTime() {
    // On first use the day starts at the past midnight, not now: a player who first comes at 18:00
    // gets the reset after 6 hours, not 24.
    if (lastUpdateTime.Value() == 0)
        lastUpdateTime.SetValue(FloatExtension::TotalSeconds(Time::Today()));
    RefreshTime();
}

void FreeCoins::RefreshTime() {
    const int64_t since = FloatExtension::TotalSeconds(Time::Now()) - lastUpdateTime.Value();
    currentTime = float(std::max<int64_t>(since, 0));
}

void FreeCoins::Update() {
    RefreshTime();
    if (counterWatched.Value() >= kVideosPerDay)
        if (Text* label = txtOnBtn.Get()) label->SetText(FormatDayCountdown(GetTimeLeft()));
    // Past this point the day is over. The new start is today's midnight rather than the old start
    // plus a day, so three days away cause one reset, not three.
    if (currentTime < durationTime) return;
    currentTime = 0.0f;
    lastUpdateTime.SetValue(FloatExtension::TotalSeconds(Time::Today()));
    ResetFreeCoins();
}

float FreeCoins::CalculateReward() const {
    ShopLinks* links = Seam<ShopLinks>::Get();
    if (!links || links->MaxOpenedLvl() < 4) return kBaseReward;
    // With stat prices summing to 3500 the share is 50, so the reward is 150.
    return kBaseReward + links->StatPriceGoldSum() * 100.0f / 7000.0f;
}

void FreeCoins::InitBtn() {
    // The fraction is cut off, not rounded: 117.6 pays 117 gold.
    valueReward = Cost(std::pair{ResourceType::Gold, float(int(CalculateReward()))});
    UpdateBtn();
}

void FreeCoins::UpdateBtn() {
    Button* button = btn.Get();
    // This method runs again after every claim and reset; without clearing the listeners first,
    // one press would run several of them.
    if (button) button->onClick.RemoveAllListeners();
    const bool watchedAll = counterWatched.Value() >= kVideosPerDay;
    if (Text* title = txtTitle.Get())
        title->SetText(claimed.Value() && watchedAll
                           ? LocalizationTable::Instance().Get("COME_BACK_TOMORROW")
                           : valueReward.ToString());
    if (button) button->SetInteractable(!(claimed.Value() && watchedAll));
    if (Image* panel = costPanel.Get())
        panel->color = claimed.Value() && watchedAll ? disactiveColor : Color(1.0f);
    // Once the claim and all the videos are used up, no listener is added and the label is left to
    // Update, which writes the countdown there.
    if (!claimed.Value()) {
        SetLabel("Free");
        if (button) button->onClick.AddListener([this] { OnFreePressed(); });
    } else if (!watchedAll) {
        SetLabel("Watch");
        if (button) button->onClick.AddListener([this] { OnWatchPressed(); });
    }
    if (GameObject* badge = mensen.Get()) badge->SetActive(!watchedAll);
}

void FreeCoins::SetLabel(const std::string& key) {
    if (Text* label = txtOnBtn.Get()) label->SetText(LocalizationTable::Instance().Get(key));
}

void FreeCoins::OnFreePressed() {
    Analytics::Instance().LogEvent("Shop_Coins_Free");
    ClaimFreeCoin();
    OnClickScale();
}

void FreeCoins::OnWatchPressed() {
    if (videoInFlight_) return;
    Analytics::Instance().LogEvent("Shop_Coins_Watch");
    OnClickScale();
    AdWindow* ads = AdWindow::Instance();
    if (!ads) return;
    // Set before the request because ShowAd may refuse and run its callback before it returns;
    // setting it afterwards would leave the button blocked.
    videoInFlight_ = true;
    // The ad can outlast this block, so the callbacks hold a Ref and check it instead of capturing
    // this.
    Ref<FreeCoins> self = this;
    ads->ShowAd(
        AdType::Rewarded,
        [self] {
            if (FreeCoins* f = self.Get()) {
                f->videoInFlight_ = false;
                f->GetRewardForAds();
            }
        },
        [self] {
            if (FreeCoins* f = self.Get()) f->videoInFlight_ = false;
        });
}

void FreeCoins::GetRewardForAds() {
    // Counted before the claim, because ClaimFreeCoin redraws the button from this number: the
    // third video takes it from 2 to 3 and closes the block for the day.
    counterWatched.SetValue(counterWatched.Value() + 1);
    ClaimFreeCoin();
}

void FreeCoins::ClaimFreeCoin() {
    if (VibrationManager* v = VibrationManager::Instance()) v->SelectionButton();
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Button);
    // Saved before UpdateBtn, which reads it to switch the button from "Free" to "Watch".
    claimed.SetValue(true);
    if (ShopLinks* links = Seam<ShopLinks>::Get())
        if (ResourceData* wallet = links->Wallet()) wallet->Add(valueReward);
    UpdateBtn();
    OnClaimReward.Raise();
}

void FreeCoins::ResetFreeCoins() {
    counterWatched.SetValue(0);
    claimed.SetValue(false);
    UpdateBtn();
    OnResetReward.Raise();
}

void FreeCoins::OnClickScale() {
    // Two yoyo loops make one pulse: 0.1 s down to 0.9 and 0.1 s back.
    click_ = Tween::Scale(&gameObject(), 0.9f, 0.1f).SetLoops(2, LoopType::Yoyo);
}

float FreeCoins::GetTimeLeft() const {
    return std::clamp(durationTime - currentTime, 0.0f, durationTime);
}

// When everything is used up only the title needs new text, since the button's label is the
// countdown that Update rewrites each frame.
void FreeCoins::ChangeLocalization() {
    if (!claimed.Value())
        SetLabel("Free");
    else if (counterWatched.Value() < kVideosPerDay)
        SetLabel("Watch");
    else if (Text* title = txtTitle.Get())
        title->SetText(LocalizationTable::Instance().Get("COME_BACK_TOMORROW"));
}

}  // namespace vm
