#pragma once
// AdRequestLinks: what the ad window (services) needs from the run's world above it: the daily
// quests count every ad request, and the partner-install check runs each time the highest opened
// level rises. The root implements it over the quest manager and the level catalogue and wires
// Seam<AdRequestLinks>.

#include "platform/engine/Event.h"

namespace vm {

class AdRequestLinks {
  public:
    virtual ~AdRequestLinks() = default;

    // An ad was requested: the quests of kind WatcherAD advance by 1, watched or not.
    virtual void OnAdRequested() = 0;
    // Raised when the highest opened level rises.
    virtual Event<>& MaxOpenedLevelRaised() = 0;
};

}  // namespace vm
