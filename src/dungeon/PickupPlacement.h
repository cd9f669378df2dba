#pragma once
// PickupPlacement: the placement of a run's pickups, once per dungeon after its rooms are set
// up: the teaching plan of levels 1-9, the random bonuses of levels 10-30 and the equipment
// pickups of levels 4, 8 and 12. It fills the manager's tempListBonus and tempListRooms and
// places the pickups in the walked rooms (ManagerDung::path); ManagerDung's Spawn* calls are its
// front.

#include "platform/engine/Prefab.h"
#include "progression/BonusType.h"
#include "progression/ItemInventory.h"

namespace vm {

class GameObject;
class ManagerDung;
class RoomDung;

class PickupPlacement {
  public:
    explicit PickupPlacement(ManagerDung& manager) : m_(manager) {}

    void SpawnBonusUnboarding();
    void SpawnBonuses();
    void SpawnItem();
    // A pickup of `type` at a random spot of `room` (none when the room has no spot, or is the
    // finish room, which ends the level on entry).
    void SpawnBonus(RoomDung* room, BonusType type);
    void SpawnEquip(RoomDung* room, ItemInventoryType type);
    // The kind table of levels 1-9 (level, kind, the path index or -1 for the first
    // SimpleRoom); false for levels without a pickup.
    static bool UnboardingPlan(int lvl, BonusType& kind, int& pathIndex);
    // Whether the item is equipped (its persisted equip state).
    static bool IsEquipped(ItemInventoryType type);

  private:
    // A copy of `preferred` (else of the template `templateId`, else a bare object) at a random
    // pickup spot of `room`.
    GameObject* PlaceInRoom(RoomDung* room, const PrefabPtr& preferred, const char* templateId,
                            const char* bareName);

    ManagerDung& m_;
};

}  // namespace vm
