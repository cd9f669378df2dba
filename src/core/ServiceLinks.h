#pragma once
// ServiceLinks: what the services (partner quests, the invitation and pointer windows, the debug
// actions) need from the run's world above them: the level numbers, the wallet, the daily
// quests and the level catalogue. The root implements it over the game data center, the quest
// manager and the dungeon manager and wires Seam<ServiceLinks>.

#include "economy/ResourceType.h"

namespace vm {

class ServiceLinks {
  public:
    virtual ~ServiceLinks() = default;

    // The highest opened level and the level being played (1 without a dungeon manager).
    [[nodiscard]] virtual int MaxOpenedLvl() = 0;
    [[nodiscard]] virtual int CurrentLvl() = 0;
    // Pays into the wallet (its change events are raised like for any gain).
    virtual void AddResource(ResourceType type, float amount) = 0;
    // Renews the daily quests now.
    virtual void RenewDailyQuests() = 0;
    // Raises the highest opened level to `lvl` (never lowers it), stored, without the
    // change-level event.
    virtual void OpenLevelsUpTo(int lvl) = 0;
};

}  // namespace vm
