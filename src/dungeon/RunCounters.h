#pragma once
// RunCounters: what the in-run panel and the results read of a run, computed from the dungeon
// manager's current dungeon, timer and start values (the spawn room is never counted; corridors
// are not rooms). ManagerDung's Get* calls are its front.

#include <string>

namespace vm {

class ManagerDung;

class RunCounters {
  public:
    explicit RunCounters(const ManagerDung& manager) : m_(manager) {}

    int GetMaxCountRooms() const;
    int GetCurrentRooms() const;
    int GetCurrentCountEnemies() const;
    int GetMaxCountChest() const;
    int GetCurrenChest() const;
    // Wallet amount now minus the start value; negative when the player spent during the run.
    float GetCollectGold() const;
    float GetCollectScroll() const;

    // 3 stars above 0.99 of the rooms cleared, 2 from 0.75, else 1 (3 with no counted room).
    static int StarsForShare(int currentRooms, int maxRooms);
    // The run time as "mm:ss" (minutes keep two digits below ten minutes): 75.9 s -> "01:15",
    // 605 s -> "10:05", 6000 s -> "100:00".
    static std::string FormatRunTime(float seconds);

  private:
    const ManagerDung& m_;
};

}  // namespace vm
