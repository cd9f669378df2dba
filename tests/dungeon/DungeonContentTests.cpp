// Builds every level of the catalogue with its own graph, theme and seed, and checks what the
// rest of the game relies on, on the real rooms, path and enemies. Prints one line per level.
#include "DungeonFixture.h"

#include "dungeon/Door.h"
#include "dungeon/DoorWithKey.h"
#include "dungeon/FinishRoom.h"
#include "dungeon/Gate.h"
#include "dungeon/Key.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/SpawnRoom.h"
#include "dungeon/layout/DungeonBuilder.h"
#include "enemies/Enemy.h"
#include "hazards/Chest.h"
#include "hazards/CollectBonus.h"
#include "hazards/CollectablleEquip.h"
#include "hazards/ObstacleButton.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace vm {
namespace {

// Looks at immediate children alone and counts a child once at most, so a component deeper in the
// room is missed. Use InRoom to search the whole subtree.
template <class T>
int DirectChildren(const RoomDung& room) {
    int n = 0;
    for (GameObject* c : room.gameObject().children()) n += c->GetComponent<T>() ? 1 : 0;
    return n;
}

template <class T>
std::vector<T*> InRoom(const RoomDung& room) {
    return room.gameObject().GetComponentsInChildren<T>(true);
}

bool HasView(const RoomDung& room, const char* name) {
    return room.gameObject().Find(name) != nullptr;
}

// The helpers read the dungeon that BuildLevel has just made. An index means a position in
// dung->path, which is the order the rooms are walked.
class DungeonContentTest : public DungeonFixture {
  protected:
    // Gives -1 for a room outside the path. In the key check that leaves no rooms to search, so
    // the check fails as it should.
    int IndexOf(const RoomDung* r) const {
        for (std::size_t i = 0; i < dung->path.size(); ++i)
            if (dung->path[i] == r) return int(i);
        return -1;
    }
    // Yields one pair of path index and kind for each pickup, in walking order, so a room with two
    // pickups appears twice.
    std::vector<std::pair<int, BonusType>> Bonuses() const {
        std::vector<std::pair<int, BonusType>> out;
        for (std::size_t i = 0; i < dung->path.size(); ++i)
            for (CollectBonus* b : InRoom<CollectBonus>(*dung->path[i]))
                out.push_back({int(i), b->bonusType});
        return out;
    }
    RoomDung* FirstOf(RoomType t) const {
        for (const auto& r : dung->path)
            if (r && r->roomType == t) return r.Get();
        return nullptr;
    }
    // Takes null so that the result of FirstOf can be passed straight in: a level without such a
    // room fails the expectation instead of crashing.
    bool BonusIn(const RoomDung* room, BonusType t) const {
        if (!room) return false;
        for (CollectBonus* b : InRoom<CollectBonus>(*room))
            if (b->bonusType == t) return true;
        return false;
    }
    // A path that is too short reads as the item being absent.
    bool ItemIn(std::size_t index, ItemInventoryType t) const {
        if (index >= dung->path.size()) return false;
        for (CollectablleEquip* e : InRoom<CollectablleEquip>(*dung->path[index]))
            if (e->itemInventoryType == t) return true;
        return false;
    }
    std::vector<Spawner*> Spawners() const {
        std::vector<Spawner*> out;
        for (const auto& r : dung->rooms)
            if (r && r->spawner) out.push_back(r->spawner.Get());
        return out;
    }

    // The invariants every level shares.
    void CheckInvariants(int lvl) {
        // A failed ASSERT returns from this helper alone. The calling test goes on to CheckLevel,
        // so that method cannot assume the invariants held.
        SCOPED_TRACE("level " + std::to_string(lvl));
        const auto& rooms = dung->rooms;
        const auto& path = dung->path;
        int spawns = 0, finishes = 0;
        for (const auto& ref : rooms) {
            ASSERT_TRUE(ref);
            const RoomDung& r = *ref;
            const std::string name = r.gameObject().name();
            EXPECT_FLOAT_EQ(r.gameObject().position().y, 0.0f) << name;
            // The two room types that hold fights must have exactly one spawner directly under the
            // room, and other types must have none.
            const bool fights =
                r.roomType == RoomType::SimpleRoom || r.roomType == RoomType::TrapWithEnemy;
            EXPECT_EQ(DirectChildren<Spawner>(r), fights ? 1 : 0) << name;
            if (r.roomType == RoomType::SpawnRoom) {
                ++spawns;
                EXPECT_EQ(InRoom<SpawnRoom>(r).size(), 1u) << name;
                EXPECT_TRUE(r.enemies.empty() && !r.chest && !r.obstacleButton &&
                            r.obstacles.empty());
            }
            if (r.roomType == RoomType::FinishRoom) {
                ++finishes;
                EXPECT_EQ(InRoom<FinishRoom>(r).size(), 1u) << name;
                EXPECT_EQ(r.neigbours.size(), 1u) << "the finish is a leaf";
                // Together with the single neighbour this keeps at least one room between the
                // start and the finish.
                EXPECT_FALSE(r.neigbours[0]->roomType == RoomType::SpawnRoom)
                    << "never beside the spawn";
            } else if (r.roomType != RoomType::SpawnRoom) {
                EXPECT_FALSE(r.posesBonus.empty()) << name << " has no pickup spot";
            }
            if (r.roomType == RoomType::ChestRoom) {
                EXPECT_EQ(DirectChildren<Chest>(r), 1) << name;
            } else {
                EXPECT_FALSE(r.chest) << name;
            }
            if (r.roomType == RoomType::TrapRoom) {
                ASSERT_TRUE(r.obstacleButton) << name;
                EXPECT_FALSE(r.obstacles.empty());
                // The button must drive as many obstacles as the room has, so that none stays out
                // of its reach.
                EXPECT_EQ(r.obstacleButton->obstacles.size(), r.obstacles.size());
            }
            if (r.roomType == RoomType::TrapWithEnemy) {
                // The mixed room is the opposite case: it has obstacles, but no button to switch
                // them off.
                EXPECT_FALSE(r.obstacleButton) << name;
                EXPECT_FALSE(r.obstacles.empty()) << name;
            }
            if (r.roomType == RoomType::Corridor) {
                EXPECT_TRUE(r.enemies.empty() && !r.chest && !r.obstacleButton) << name;
            }
            for (const auto& d : r.doors) {
                ASSERT_TRUE(d);
                EXPECT_TRUE(d->snap.wallObject && d->snap.doorObject);
                // A door without a neighbour is a closed opening and skips these checks. A pair
                // must point at each other and share one gate object, otherwise the two sides
                // could disagree on whether the way is open.
                if (Door* other = d->neigbourDoor.Get()) {
                    EXPECT_NE(other, d.Get());
                    EXPECT_EQ(other->neigbourDoor.Get(), d.Get()) << "pairing is symmetric";
                    ASSERT_TRUE(d->gate);
                    EXPECT_EQ(d->gate.Get(), other->gate.Get()) << "one gate per opening";
                }
                if (DoorWithKey* lock = d->doorWithKey.Get()) {
                    EXPECT_EQ(lock->resourceType, ResourceType::GoldKey);
                    // Its key lies in a room walked before the room behind the lock.
                    const int behind = IndexOf(d->neigbourDoor->roomDung.Get());
                    bool keyBefore = false;
                    // If the room behind the lock is at index 4, rooms 0 to 3 are searched. A key
                    // in room 4 itself would lie behind its own gate and does not count.
                    for (int i = 0; i < behind; ++i)
                        for (Key* k : InRoom<Key>(*path[std::size_t(i)]))
                            keyBefore |= k->resourceType == ResourceType::GoldKey;
                    EXPECT_TRUE(keyBefore) << "a key reachable without passing the gate";
                }
            }
        }
        EXPECT_EQ(spawns, 1);
        EXPECT_EQ(finishes, 1);
        EXPECT_GE(path.size(), 3u);
        // Equal sizes rule out a room that was built but left off the path, where checks that go
        // by the path would not see it.
        EXPECT_EQ(path.size(), rooms.size()) << "every room is walked";
        // Fatal because the lines below use path.back() and path.begin() + 1, which need at least
        // one room.
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.back()->roomType, RoomType::FinishRoom)
            << "the walk reaches the finish last";
        // Gold: at least one paying room after the start.
        EXPECT_TRUE(std::any_of(path.begin() + 1, path.end(), [](const Ref<RoomDung>& r) {
            return r->roomType != RoomType::Corridor && r->roomType != RoomType::FinishRoom;
        }));
        // Hand-set lists only where the level has one; first-levels spawners only on 3 and 4.
        for (Spawner* s : Spawners()) {
            // The enemies of a hand-set spawner must match the level's list in number. One flagged
            // isUnboarding must stay empty outside levels 3 and 4.
            const int made = int(s->roomDung->enemies.size());
            if (s->HandSetting) {
                EXPECT_EQ(made, int(Spawner::GetListEnemies(lvl).size()))
                    << s->roomDung->gameObject().name();
            }
            if (s->isUnboarding && lvl != 3 && lvl != 4) {
                EXPECT_EQ(made, 0);
            }
        }
    }

    // Applies from level 10 on, where five pickups are expected. The room counts are checked
    // first, so a failure shows whether the layout lacked room for them or the placing went wrong.
    void CheckBonusRooms(int lvl) {
        SCOPED_TRACE("level " + std::to_string(lvl));
        const auto& path = dung->path;
        int eligible = 0, corridors = 0;
        // Runs from 1 to size - 2, leaving out the start and the last room, which is the finish. A
        // room counts when it is not a corridor and has at least one pickup spot.
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            const RoomType t = path[i]->roomType;
            eligible += t != RoomType::Corridor && t != RoomType::FinishRoom &&
                        !path[i]->posesBonus.empty();
        }
        for (const auto& r : path) corridors += r->roomType == RoomType::Corridor;
        EXPECT_GE(eligible, 5);
        EXPECT_GE(corridors, 1);
        EXPECT_GE(path.size(), 8u);
        const auto placed = Bonuses();
        // Affects the failure message alone: the total has to be five with or without a spear.
        const bool spear = std::count(dung->tempListBonus.begin(), dung->tempListBonus.end(),
                                      BonusType::Spear) > 0;
        EXPECT_EQ(placed.size(), 5u) << (spear ? "with a spear in a corridor" : "");
        EXPECT_EQ(dung->GetMaxBonuses(), 5);
        for (auto [index, kind] : placed) {
            EXPECT_NE(path[std::size_t(index)]->roomType, RoomType::FinishRoom);
            // The spear is the one kind tied to a room type, which is why at least one corridor is
            // required above.
            if (kind == BonusType::Spear) {
                EXPECT_EQ(path[std::size_t(index)]->roomType, RoomType::Corridor);
            }
        }
    }

    void CheckLevel(int lvl) {
        SCOPED_TRACE("level " + std::to_string(lvl));
        const auto& path = dung->path;
        // at() throws on a path that is too short, so the test is reported as failed instead of
        // reading past the end.
        auto at = [&](std::size_t i) -> RoomDung& { return *path.at(i).Get(); };
        // The minimum lengths leave space for the fixed positions checked below. Level 8 needs 17
        // rooms so that its armor at index 15 still comes before a finish at 16, and level 12
        // needs 21 for boots at 19. Levels missing from the map get no check here.
        static const std::map<int, std::size_t> minPath = {
            {1, 3}, {2, 4}, {3, 5}, {4, 11}, {5, 3}, {6, 3}, {7, 4}, {8, 17}, {9, 3}, {12, 21}};
        if (auto it = minPath.find(lvl); it != minPath.end()) {
            EXPECT_GE(path.size(), it->second);
        }
        if (lvl >= 10) CheckBonusRooms(lvl);
        if (lvl <= 2) {
            EXPECT_TRUE(Bonuses().empty());
        }
        // The pickup count rises in steps: none on levels 1 and 2, one on 3 to 9, and five from 10
        // on.
        if (lvl >= 3 && lvl <= 9) {
            EXPECT_EQ(Bonuses().size(), 1u);
        }
        switch (lvl) {
            case 1:
                EXPECT_TRUE(HasView(at(0), "cameraOne"));
                break;
            case 2: {
                RoomDung& r = at(2);
                EXPECT_TRUE(r.roomType == RoomType::SimpleRoom ||
                            r.roomType == RoomType::TrapWithEnemy);
                EXPECT_GE(r.enemies.size(), 1u) << "the lesson room has enemies to freeze";
                break;
            }
            case 3: {
                // Collected in walking order, so this checks that the numbered spawners are met as
                // 1, 2, 3 and not merely that they exist.
                std::vector<int> numbers;
                for (const auto& r : path)
                    if (r->spawner && r->spawner->isUnboarding)
                        numbers.push_back(r->spawner->roomNumber);
                EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
                EXPECT_TRUE(BonusIn(FirstOf(RoomType::SimpleRoom), BonusType::Gold));
                break;
            }
            case 4: {
                // The positions depend on one another: the spear at 3, enemies to use it on at 4,
                // and the sword at 9, which must still come before the finish.
                EXPECT_TRUE(BonusIn(&at(3), BonusType::Spear));
                EXPECT_FALSE(at(4).enemies.empty()) << "a fight follows the spear";
                EXPECT_NE(at(9).roomType, RoomType::FinishRoom);
                EXPECT_TRUE(ItemIn(9, ItemInventoryType::Sword));
                // Counts rooms holding at least one shaman, so two shamans in the same room are
                // not enough.
                int shamanRooms = 0;
                for (const auto& r : path)
                    shamanRooms += std::any_of(
                        r->enemies.begin(), r->enemies.end(),
                        [](const Ref<Enemy>& e) { return e->enemyType == EnemyType::OrcShaman; });
                EXPECT_GE(shamanRooms, 2);
                break;
            }
            case 5: {
                EXPECT_TRUE(BonusIn(&at(1), BonusType::ChanceBonus));
                // The boss must be alone: a simple room whose first enemy is the boss but which
                // holds others as well does not count.
                bool boss = false;
                for (const auto& r : path)
                    boss |= r->roomType == RoomType::SimpleRoom && !r->enemies.empty() &&
                            r->enemies[0]->enemyType == EnemyType::OrcBoss &&
                            r->enemies.size() == 1;
                EXPECT_TRUE(boss);
                break;
            }
            case 6:
                EXPECT_TRUE(BonusIn(FirstOf(RoomType::SimpleRoom), BonusType::Gold));
                break;
            case 7: {
                EXPECT_TRUE(BonusIn(FirstOf(RoomType::SimpleRoom), BonusType::Power));
                // Fatal because the next line dereferences the room.
                RoomDung* chest = FirstOf(RoomType::ChestRoom);
                ASSERT_TRUE(chest);
                EXPECT_TRUE(HasView(*chest, "cameraChest"));
                break;
            }
            case 8:
                EXPECT_TRUE(BonusIn(&at(1), BonusType::Flash));
                EXPECT_TRUE(ItemIn(15, ItemInventoryType::Armor));
                break;
            case 9: {
                EXPECT_TRUE(BonusIn(&at(1), BonusType::Midas));
                // With exactly one trap room, FirstOf is sure to return the room that needs both
                // the camera and the arrow.
                int traps = 0;
                for (const auto& r : path) traps += r->roomType == RoomType::TrapRoom;
                EXPECT_EQ(traps, 1);
                RoomDung* trap = FirstOf(RoomType::TrapRoom);
                ASSERT_TRUE(trap);
                EXPECT_TRUE(HasView(*trap, "cameraTrap") && HasView(*trap, "arrowTrap"));
                break;
            }
            case 12:
                EXPECT_TRUE(ItemIn(19, ItemInventoryType::Boots));
                break;
            case 14: {
                // Locks are counted per door, and an opening has two doors. A lock attached to
                // both sides would count as 2 and fail.
                int locks = 0, keys = 0;
                for (const auto& r : path) {
                    for (const auto& d : r->doors) locks += d->doorWithKey ? 1 : 0;
                    keys += int(InRoom<Key>(*r).size());
                }
                EXPECT_EQ(locks, 1);
                EXPECT_EQ(keys, 1);
                break;
            }
            default:
                break;
        }
        // The two checks work in opposite directions: the levels named below must have a hand-set
        // spawner, while levels above 15 with an empty list must have none. A level such as 11 is
        // in neither group and passes either way.
        const bool hsLevel = !Spawner::GetListEnemies(lvl).empty();
        bool hasHs = false;
        for (Spawner* s : Spawners()) hasHs |= s->HandSetting;
        if (lvl == 10 || lvl == 12 || lvl == 15 || lvl == 20 || lvl == 25 || lvl == 30 ||
            lvl == 2 || lvl == 5 || lvl == 7) {
            EXPECT_TRUE(hasHs);
        }
        if (lvl > 15 && !hsLevel) {
            EXPECT_FALSE(hasHs) << "no hand-set rooms in shared graphs without a list";
        }
    }
};

TEST_F(DungeonContentTest, EveryLevelBuildsWithItsSeedAndMeetsItsRequirements) {
    for (int lvl = 1; lvl <= 30; ++lvl) {
        // Fatal, so the loop ends at the first level that cannot be built, since the checks would
        // have no dungeon to look at.
        ASSERT_TRUE(BuildLevel(lvl)) << "level " << lvl;
        CheckInvariants(lvl);
        CheckLevel(lvl);
        const Dung& d = *dung->currentDung;
        std::string bonuses;
        // Prints the path index and a letter picked by the kind's enum value, so a kind with value
        // 1 in room 3 shows as 3:S. There are six letters, so a new kind needs its own letter
        // here.
        for (auto [i, k] : Bonuses())
            bonuses += " " + std::to_string(i) + ":" + std::string(1, "GSFPMC"[int(k)]);
        std::printf(
            "L%02d %-5s graph %-17s seed %3d | path %2zu %-22s | rooms %2zu enemies %2zu | "
            "nav %3d polys | bonuses%s\n",
            d.lvlnumber, ManagerDung::IsGreenLevel(d.lvlnumber) ? "green" : "red",
            dung->dungeon->graph->name.c_str(), d.seed, dung->path.size(), PathTypes().c_str(),
            dung->rooms.size(), dung->enemies.size(), dung->dungeon->navPolygons, bonuses.c_str());
        // The level is removed and a frame is run before the next build, so that no rooms carry
        // over into its counts.
        dung->DestroyDung();
        Frames(1);
    }
}

TEST_F(DungeonContentTest, LevelsSixteenAndNineteenAreLaidOutAlike) {
    // Records module names and grid cells in placement order, so two layouts are equal only if the
    // rooms were also placed in the same sequence. The names are copied as strings and outlive the
    // dungeon. A lambda that returns a value cannot use ASSERT, hence the EXPECT.
    auto layout = [&](int lvl) {
        EXPECT_TRUE(BuildLevel(lvl));
        std::vector<std::tuple<std::string, int, int>> cells;
        for (const PlacedRoom& r : dung->dungeon->plan.rooms)
            cells.emplace_back(r.module->name, r.cellX, r.cellZ);
        dung->DestroyDung();
        Frames(1);
        return cells;
    };
    EXPECT_EQ(layout(16), layout(19));
    EXPECT_NE(layout(16), layout(28)) << "another seed of the same graph differs";
}

TEST_F(DungeonContentTest, DestroyingTheDungeonRemovesEverythingItBuilt) {
    // Lets the fixture's own objects settle, so that they are part of the count taken before the
    // build.
    Frames(1);
    const std::size_t before = engine.scene().ObjectCount();
    ASSERT_TRUE(BuildLevel(12));
    // Proves that the build really filled the scene. Without it, the comparison after destruction
    // could pass on a level that made almost nothing.
    EXPECT_GT(engine.scene().ObjectCount(), before + 500);
    dung->DestroyDung();
    Frames(1);
    // The manager keeps its two builders; nothing of the level is left.
    EXPECT_EQ(engine.scene().ObjectCount(), before + 2);
    EXPECT_FALSE(NavSystem::Current()->navMesh());
}

TEST_F(DungeonContentTest, StartingARunDestroysTheLiveDungeonWhateverItsTheme) {
    ASSERT_TRUE(BuildLevel(1));  // red
    DungeonBuilder* red = dung->redDungeon.Get();
    ASSERT_TRUE(red && red->IsBuilt());
    // Starts the second run without calling DestroyDung first: the start itself has to clear the
    // old level, even though that level belongs to the other builder.
    ASSERT_TRUE(dung->StartLevelRun(6));  // green: another builder
    Frames(1);
    EXPECT_FALSE(red->IsBuilt()) << "the red level would stay alive beside the green one";
    EXPECT_TRUE(dung->greenDungeon->IsBuilt());
    EXPECT_EQ(dung->GetCurrentLvl(), 6);
}

TEST_F(DungeonContentTest, ALevelThatCannotBeBuiltNeverStartsAndSaysSo) {
    // The list is indexed from zero, so entry 2 is level 3.
    dung->dungs[2] = std::make_shared<Dung>(3, 99, 4);  // a graph the content does not have
    int failed = 0;
    Subscription told = ManagerDung::OnRunFailed.Subscribe([&](int lvl) { failed = lvl; });
    EXPECT_FALSE(dung->StartLevelRun(3));
    // Gives a delayed start enough frames to happen, so that the empty room list below shows the
    // run was really abandoned and not just still waiting.
    Frames(90);
    EXPECT_EQ(failed, 3);
    EXPECT_TRUE(dung->rooms.empty()) << "an empty level was started";
    const auto problems = Log::TakeCapturedProblems();
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const std::string& p) {
        return p.find("level 3 cannot be built") != std::string::npos;
    }));
}

}  // namespace
}  // namespace vm
