/*
 * Chooses which pickups a level gets and in which rooms of the manager's path, then creates them
 * there. The bonus planners and SpawnItem settle on a room and a kind; SpawnBonus and SpawnEquip
 * then test the room with CanHold, have PlaceInRoom make the object and pass the kind to its
 * component. The plan and the count live in the manager (tempListBonus, tempListRooms,
 * placedBonuses), and the path must be filled before a planner runs. A room that is missing or
 * cannot hold a pickup means that pickup is left out, not that the run fails.
 */
#include "dungeon/PickupPlacement.h"

#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "hazards/CollectBonus.h"
#include "hazards/CollectablleEquip.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"

#include <algorithm>

namespace vm {
namespace {

RoomDung* FirstOfType(const std::vector<Ref<RoomDung>>& walk, RoomType type) {
    for (const Ref<RoomDung>& r : walk)
        if (r && r->roomType == type) return r.Get();
    return nullptr;
}

// Gives null for a negative index, an index past the end or an emptied Ref, so the fixed indexes
// of the level tables can be tried on a walk of any length.
RoomDung* At(const std::vector<Ref<RoomDung>>& walk, int index) {
    return index >= 0 && index < int(walk.size()) ? walk[std::size_t(index)].Get() : nullptr;
}

}  // namespace

// Writes kind and pathIndex only when it returns true. SpawnBonusUnboarding passes them
// uninitialised, so it has to leave at once on false.
bool PickupPlacement::UnboardingPlan(int lvl, BonusType& kind, int& pathIndex) {
    switch (lvl) {
        case 3:
            kind = BonusType::Gold, pathIndex = -1;
            return true;
        case 4:
            kind = BonusType::Spear, pathIndex = 3;
            return true;
        case 5:
            kind = BonusType::ChanceBonus, pathIndex = 1;
            return true;
        case 6:
            kind = BonusType::Gold, pathIndex = -1;
            return true;
        case 7:
            kind = BonusType::Power, pathIndex = -1;
            return true;
        case 8:
            kind = BonusType::Flash, pathIndex = 1;
            return true;
        case 9:
            kind = BonusType::Midas, pathIndex = 1;
            return true;
        default:
            return false;
    }
}

void PickupPlacement::SpawnBonusUnboarding() {
    m_.tempListBonus.clear();
    m_.placedBonuses = 0;
    const int lvl = m_.GetCurrentLvl();
    if (lvl >= 3) m_.tempListBonus.push_back(BonusType::Gold);
    BonusType kind;
    int index;
    if (!UnboardingPlan(lvl, kind, index)) return;
    // Level 4 has index 3, the fourth room of the walk; level 3 has -1, so the walk is searched
    // for its first SimpleRoom instead.
    RoomDung* room = index < 0 ? FirstOfType(m_.path, RoomType::SimpleRoom) : At(m_.path, index);
    if (room) SpawnBonus(room, kind);
}

void PickupPlacement::SpawnBonuses() {
    m_.tempListBonus.clear();
    m_.tempListRooms.clear();
    m_.placedBonuses = 0;
    // Repeats are redrawn until three different kinds from the values 1 to 5 are held. The range
    // must keep at least three values, or this loop would not end.
    while (m_.tempListBonus.size() < 3) {
        const auto kind = BonusType(Random::Range(1, 6));
        if (std::find(m_.tempListBonus.begin(), m_.tempListBonus.end(), kind) ==
            m_.tempListBonus.end())
            m_.tempListBonus.push_back(kind);
    }
    // Kinds are matched to rooms by position further down, so these last two entries are the first
    // to go on a short walk: with three eligible rooms, only the three drawn kinds have a slot.
    m_.tempListBonus.push_back(BonusType::Gold);
    m_.tempListBonus.push_back(BonusType::Gold);

    // Rooms: drawn only among those that can hold a pickup, so a short walk cannot hang the
    // draw; indexes 1 to size - 2 (integer ranges exclude their upper bound).
    std::vector<int> eligible;
    for (int i = 1; i < int(m_.path.size()) - 1; ++i) {
        RoomDung* r = At(m_.path, i);
        if (r && r->roomType != RoomType::Corridor && r->roomType != RoomType::FinishRoom &&
            !r->posesBonus.empty())
            eligible.push_back(i);
    }
    while (m_.tempListRooms.size() < 5 && !eligible.empty()) {
        const int pick = Random::Range(0, int(eligible.size()));
        m_.tempListRooms.push_back(eligible[std::size_t(pick)]);
        // Erasing the drawn entry keeps the same path index from being drawn twice, so two kinds
        // do not share a slot.
        eligible.erase(eligible.begin() + pick);
    }
    if (m_.tempListRooms.size() < 5)
        Log::Warning("level {}: only {} rooms can take a bonus; placing fewer than 5",
                     m_.GetCurrentLvl(), m_.tempListRooms.size());

    // The Spear is the one kind placed in a corridor, a type the room draw above leaves out, so it
    // needs its own choice of place.
    if (std::find(m_.tempListBonus.begin(), m_.tempListBonus.end(), BonusType::Spear) !=
        m_.tempListBonus.end()) {
        std::vector<RoomDung*> corridors;
        for (const Ref<RoomDung>& r : m_.path)
            if (r && r->roomType == RoomType::Corridor) corridors.push_back(r.Get());
        if (!corridors.empty()) {
            const int n = int(corridors.size());
            // The pick stays in the first half of the corridors in walk order: with five, n / 2 is
            // 2 and the pick is 0 or 1. A single corridor would give the empty range 0 to 0, hence
            // its own case.
            const int pick = n == 1 ? 0 : Random::Range(0, n / 2);
            SpawnBonus(corridors[std::size_t(pick)], BonusType::Spear);
        }
    }
    // The Spear's slot is skipped, not closed up, so the room at the same position gets no bonus
    // from this loop.
    for (std::size_t k = 0; k < m_.tempListBonus.size() && k < m_.tempListRooms.size(); ++k)
        if (m_.tempListBonus[k] != BonusType::Spear)
            SpawnBonus(At(m_.path, m_.tempListRooms[k]), m_.tempListBonus[k]);
}

// Answers false when the inventory data is not there, and SpawnItem then places the item as if it
// were not equipped.
bool PickupPlacement::IsEquipped(ItemInventoryType type) {
    GameDataCenter* data = GameDataCenter::Instance();
    return data && data->inventoryData && data->inventoryData->CheckEquipIten(type);
}

void PickupPlacement::SpawnItem() {
    const int lvl = m_.GetCurrentLvl();
    const struct {
        int lvl;
        ItemInventoryType item;
        int index;
    } plan[] = {{4, ItemInventoryType::Sword, 9},
                {8, ItemInventoryType::Armor, 15},
                {12, ItemInventoryType::Boots, 19}};
    // At most one row matches a level. Level 8 wants path index 15, so a walk of fewer than 16
    // entries gives no equipment.
    for (const auto& p : plan)
        if (p.lvl == lvl && !IsEquipped(p.item))
            if (RoomDung* room = At(m_.path, p.index)) SpawnEquip(room, p.item);
}

namespace {
// A pickup can go in a room with a spot; never in the finish room, which ends the level on
// entry so nothing there could be collected.
bool CanHold(RoomDung* room, const char* what) {
    if (!room) return false;
    if (room->roomType == RoomType::FinishRoom) {
        Log::Warning("{} not placed: the finish room cannot hold a pickup", what);
        return false;
    }
    if (room->posesBonus.empty()) {
        Log::Warning("{} not placed: room {} has no pickup spot", what, room->gameObject().name());
        return false;
    }
    return true;
}
}  // namespace

// The caller must have passed CanHold first: with an empty posesBonus the draw below would index
// into nothing. The bare object covers both a template that is not found and an Instantiate that
// returns null.
GameObject* PickupPlacement::PlaceInRoom(RoomDung* room, const PrefabPtr& preferred,
                                         const char* templateId, const char* bareName) {
    PrefabPtr t = preferred ? preferred : PrefabLibrary::Global().Find(templateId);
    GameObject* pickup = t ? m_.scene().Instantiate(t, &room->gameObject()) : nullptr;
    if (!pickup) pickup = m_.scene().CreateObject(bareName, &room->gameObject());
    const Vec3 spot = room->posesBonus[std::size_t(Random::Range(0, int(room->posesBonus.size())))];
    pickup->SetParent(&room->gameObject(), false);
    pickup->SetLocalPosition(spot);
    pickup->SetRotation(IdentityQuat());
    return pickup;
}

void PickupPlacement::SpawnBonus(RoomDung* room, BonusType type) {
    if (!CanHold(room, "bonus")) return;
    GameObject* o = PlaceInRoom(room, m_.bonusTemplate, "hazards/BonusPickup", "Bonus");
    CollectBonus* c = o->GetComponent<CollectBonus>();
    // A bare object, or a template made without the component, gets one here, so Init has a target
    // either way.
    if (!c) c = &o->AddComponent<CollectBonus>();
    c->Init(type);
    // Counted only once the pickup exists, so a room refused by CanHold does not raise the total.
    // Equipment is not part of this count.
    ++m_.placedBonuses;
}

void PickupPlacement::SpawnEquip(RoomDung* room, ItemInventoryType type) {
    if (!CanHold(room, "equipment")) return;
    GameObject* o = PlaceInRoom(room, m_.equipTemplate, "hazards/EquipPickup", "Equip");
    CollectablleEquip* c = o->GetComponent<CollectablleEquip>();
    if (!c) c = &o->AddComponent<CollectablleEquip>();
    c->Init(type);
}

}  // namespace vm
