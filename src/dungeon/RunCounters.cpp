/*
 * Computes a run's figures on request from the manager's rooms, enemies and start values, keeping
 * no state of its own. The room and chest counts share CountRooms, which skips emptied Refs, and
 * the gains are the wallet now minus the start values. StarsForShare and FormatRunTime are pure
 * functions of their arguments.
 */
#include "dungeon/RunCounters.h"

#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "platform/engine/Assert.h"

#include <algorithm>

namespace vm {
namespace {

float WalletAmount(ResourceType type) {
    GameDataCenter* data = GameDataCenter::Instance();
    VM_CHECK_RETURN(data && data->resourceData, 0.0f, "ManagerDung: no wallet to read");
    return (*data->resourceData)[type];
}

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

template <class Pred>
int CountRooms(const std::vector<Ref<RoomDung>>& rooms, Pred pred) {
    return int(std::count_if(rooms.begin(), rooms.end(),
                             [&](const Ref<RoomDung>& r) { return r && pred(*r); }));
}

bool IsRoom(const RoomDung& r) {
    return r.roomType != RoomType::Corridor;
}

}  // namespace

int RunCounters::GetMaxCountRooms() const {
    // The one taken off is the spawn room: a spawn room, three fighting rooms, two corridors and a
    // finish give 5 - 1 = 4. With no rooms the result is -1, which StarsForShare handles like 0.
    return CountRooms(m_.rooms, IsRoom) - 1;
}

int RunCounters::GetCurrentRooms() const {
    // Takes off the spawn room too, so it relies on that room being complete; with no room
    // completed the result is -1.
    return CountRooms(m_.rooms, [](const RoomDung& r) { return IsRoom(r) && r.isComplete; }) - 1;
}

int RunCounters::GetCurrentCountEnemies() const {
    // Counts the dead, not those still standing. A dead enemy whose Ref has emptied drops out of
    // the count.
    return int(std::count_if(m_.enemies.begin(), m_.enemies.end(),
                             [](const Ref<Enemy>& e) { return e && e->isDeath; }));
}

int RunCounters::GetMaxCountChest() const {
    return CountRooms(m_.rooms,
                      [](const RoomDung& r) { return r.roomType == RoomType::ChestRoom; });
}

int RunCounters::GetCurrenChest() const {
    return CountRooms(m_.rooms, [](const RoomDung& r) {
        return r.roomType == RoomType::ChestRoom && r.isComplete;
    });
}

float RunCounters::GetCollectGold() const {
    return WalletAmount(ResourceType::Gold) - m_.startValueGold;
}

float RunCounters::GetCollectScroll() const {
    return WalletAmount(ResourceType::Scroll) - m_.startValueScroll;
}

int RunCounters::StarsForShare(int currentRooms, int maxRooms) {
    // A dungeon with no counted room has nothing left undone.
    const float x = maxRooms > 0 ? float(currentRooms) / float(maxRooms) : 1.0f;
    // With up to 100 rooms only a full clear gets past 0.99: 19 of 20 is 0.95 and gives 2 stars.
    // Exactly 3 of 4 is 0.75 and still gives 2.
    if (x > 0.99f) return 3;
    if (x >= 0.75f) return 2;
    return 1;
}

std::string RunCounters::FormatRunTime(float seconds) {
    const int s = int(seconds);  // truncated toward zero
    const int sec = s % 60;
    const int min = s / 60;
    return (s < 600 ? TwoDigits(min) : std::to_string(min)) + ":" + TwoDigits(sec);
}

}  // namespace vm
