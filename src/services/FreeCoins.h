#pragma once
// FreeCoins: the shop's free-coin block: one free claim a day and up to three videos for coins,
// the day counted from local midnight. Only what the tab bar's badge reads is declared yet; the
// shop's issue builds the rest.

#include "core/Savable.h"
#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace vm {

class FreeCoins : public Component, public KeepLastInstance<FreeCoins> {
  public:
    // Raised after any free-coin claim and after the daily reset.
    static inline Event<> OnClaimReward;
    static inline Event<> OnResetReward;

    SavableBool claimed{"ClaimedFreeCoins"};
    SavableInt counterWatched{"CountWatchedCoins", 0};

    void Awake() override { RegisterInstance(this); }

    // Seconds left in the current day.
    float GetTimeLeft() const;
};

}  // namespace vm
