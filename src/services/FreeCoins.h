#pragma once
// FreeCoins: the shop's free-coin block: one free claim a day and then up to three rewarded
// videos, each paying the same reward (fixed when the shop opens: 100 gold, plus a share of the
// stats' prices from highest opened level 4). After the third video the block says "come back
// tomorrow" and its button counts down to the reset.
//
// The day is counted from the wall clock (Time::Now), like the daily quests: the seconds since
// lastUpdateTime (the local midnight that began the day), floored at 0 so a clock moved back
// never shows more than a day left. It goes on across pause and while the game is closed, and
// resets once at the first local midnight that passes (on the first frame after it). The last
// one created is Instance().

#include "core/DayCountdown.h"
#include "core/Savable.h"
#include "core/SingleInstance.h"
#include "economy/Cost.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

#include <string>

namespace vm {

class Button;
class Image;
class Text;

class FreeCoins : public Component, public KeepLastInstance<FreeCoins> {
  public:
    static constexpr int kVideosPerDay = 3;
    static constexpr float kBaseReward = 100.0f;

    // Raised after any free-coin claim and after the daily reset.
    static inline Event<> OnClaimReward;
    static inline Event<> OnResetReward;

    SavableBool claimed{"ClaimedFreeCoins"};
    SavableInt counterWatched{"CountWatchedCoins", 0};
    // The local midnight the current day began at, whole seconds since 2000-01-01; 0: unset.
    SavableLong lastUpdateTime{"LastUpdateTimeForShop"};
    float currentTime = 0.0f;  // seconds of the current day, from the wall clock
    float durationTime = kDaySeconds;
    Cost valueReward;  // computed when the shop opens

    Ref<Button> btn;
    Ref<Text> txtOnBtn, txtTitle;
    Ref<Image> costPanel;
    Ref<GameObject> mensen;
    Vec4 disactiveColor{0.45f, 0.45f, 0.5f, 1.0f};

    void Awake() override { RegisterInstance(this); }
    void Start() override;
    void Update() override;

    void InitTime();
    // 100 below highest opened level 4, else 100 + (sum of the stats' gold prices) x 100 / 7000.
    float CalculateReward() const;
    void InitBtn();
    void UpdateBtn();
    void GetRewardForAds();
    void ClaimFreeCoin();
    void ResetFreeCoins();
    void OnClickScale();
    // Seconds left in the current day, in [0, 24 h].
    float GetTimeLeft() const;
    void ChangeLocalization();

    void OnFreePressed();
    void OnWatchPressed();

  private:
    void RefreshTime();
    void SetLabel(const std::string& key);

    Subscription language_;
    bool videoInFlight_ = false;
    TweenHandle click_;
};

}  // namespace vm
