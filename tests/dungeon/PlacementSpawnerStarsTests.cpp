// Pickup placement (levels 1-9 teaching plan, random bonuses from level 10, equipment), the
// spawner's groups by level and the star count.
#include "RoomGraphFixture.h"

#include "hazards/CollectBonus.h"
#include "hazards/CollectablleEquip.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <set>

namespace vm {
namespace {

class PlacementTest : public RoomGraphFixture {
  protected:
    // A path of rooms of the given letters (S spawn, F finish, 2 simple, C corridor, T trap,
    // B chest, E trap with enemies) set as the manager's walk.
    void MakePath(const std::string& letters) {
        // Only the walk is emptied; rooms of an earlier path stay in the scene until a test
        // destroys them. The placement helpers look at the current walk, so leftovers are not
        // counted.
        dung->path.clear();
        for (char l : letters) {
            // A letter's position in this string is the room type's value: '2' stands at index 2,
            // SimpleRoom. Pass only these seven letters, as any other is not found and gives no
            // valid type.
            const std::string types = "SF2CTBE";
            dung->path.push_back(&MakeRoom(RoomType(types.find(l)), std::string(1, l)));
        }
    }
    // Pairs each pickup with the index of its room in the walk, in walk order.
    std::vector<std::pair<int, BonusType>> Placed() {
        std::vector<std::pair<int, BonusType>> out;
        for (std::size_t i = 0; i < dung->path.size(); ++i)
            for (CollectBonus* b :
                 dung->path[i]->gameObject().GetComponentsInChildren<CollectBonus>(true))
                out.push_back({int(i), b->bonusType});
        return out;
    }
};

TEST_F(PlacementTest, LevelsOneToNineFollowTheTeachingPlan) {
    // Corridors are entries 1, 3, 5 and 7, simple rooms 2, 4, 6 and 8, the chest room 9 and the
    // finish 10. The level 4 spear thus lies in the second corridor, and the pickups at entry 1
    // lie right behind the spawn.
    const std::string walk = "SC2C2C2C2BF";  // first SimpleRoom at 2
    const struct {
        int lvl;
        int room;  // -1: nothing placed
        BonusType kind;
        int count;  // the run's bonus count
    } rows[] = {{1, -1, BonusType::Gold, 0},       {2, -1, BonusType::Gold, 0},
                {3, 2, BonusType::Gold, 1},        {4, 3, BonusType::Spear, 1},
                {5, 1, BonusType::ChanceBonus, 1}, {6, 2, BonusType::Gold, 1},
                {7, 2, BonusType::Power, 1},       {8, 1, BonusType::Flash, 1},
                {9, 1, BonusType::Midas, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.lvl));
        SetLevel(row.lvl);
        MakePath(walk);
        dung->SpawnBonusUnboarding();
        const auto placed = Placed();
        EXPECT_EQ(dung->GetMaxBonuses(), row.count);
        // Where nothing is placed the row's kind has no meaning, so the comparison below is
        // skipped.
        if (row.room < 0) {
            EXPECT_TRUE(placed.empty());
            continue;
        }
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0], std::make_pair(row.room, row.kind));
    }
}

// Level 3 looks for a simple room and "SCF" has none. Level 5 uses entry 1, which in "SF" is the
// finish.
TEST_F(PlacementTest, AShortWalkOrNoSimpleRoomPlacesNothingAndTheFinishNeverHoldsAPickup) {
    SetLevel(3);
    MakePath("SCF");
    dung->SpawnBonusUnboarding();
    EXPECT_TRUE(Placed().empty());
    SetLevel(5);
    MakePath("SF");
    dung->SpawnBonusUnboarding();
    EXPECT_TRUE(Placed().empty());
    SetLevel(8);
    MakePath("SFC");  // entry 1 is the finish: nothing there could be collected
    dung->SpawnBonusUnboarding();
    EXPECT_TRUE(Placed().empty());
    // The run's bonus counter counts what was placed, so it can always be filled.
    EXPECT_EQ(dung->GetMaxBonuses(), 0);
    Log::TakeCapturedProblems();
}

// The spear is placed in corridors only. Five kinds are drawn, so on this walk a draw with a spear
// places four pickups, and the counter must say 4 rather than 5.
TEST_F(PlacementTest, TheBonusCounterCountsAFallenAwaySpearOut) {
    SetLevel(15);
    int withSpear = 0;
    for (int run = 0; run < 40; ++run) {
        MakePath("S222222F");  // no corridor: a drawn spear has nowhere to go
        dung->SpawnBonuses();
        const bool spear = std::count(dung->tempListBonus.begin(), dung->tempListBonus.end(),
                                      BonusType::Spear) > 0;
        withSpear += spear ? 1 : 0;
        EXPECT_EQ(dung->GetMaxBonuses(), int(Placed().size()));
        EXPECT_EQ(dung->GetMaxBonuses(), spear ? 4 : 5);
        // Clears this run's rooms and lets a frame pass, so that forty runs do not pile up in the
        // scene.
        for (auto& r : dung->path) engine.scene().Destroy(&r->gameObject());
        Frames(1);
    }
    // The draw is random; without at least one spear the case this test is about would never have
    // been tried.
    EXPECT_GT(withSpear, 0);
}

// Checks the order of the drawn list as well as the places: three different kinds, none of them
// gold, and then two gold.
TEST_F(PlacementTest, FromLevelTenFiveBonusesThreeDistinctKindsThenTwoGoldInDistinctRooms) {
    SetLevel(12);
    for (int run = 0; run < 40; ++run) {
        MakePath("SC2C22T2B2EC2F");
        dung->SpawnBonuses();
        const auto& kinds = dung->tempListBonus;
        ASSERT_EQ(kinds.size(), 5u);
        EXPECT_EQ(kinds[3], BonusType::Gold);
        EXPECT_EQ(kinds[4], BonusType::Gold);
        // A set drops repeats, so a size of 3 means that the first three kinds all differ.
        EXPECT_EQ(std::set<BonusType>(kinds.begin(), kinds.begin() + 3).size(), 3u);
        EXPECT_EQ(std::count(kinds.begin(), kinds.begin() + 3, BonusType::Gold), 0);
        const auto placed = Placed();
        EXPECT_EQ(placed.size(), 5u);
        std::set<int> rooms;
        for (auto [i, k] : placed) {
            const RoomType t = dung->path[std::size_t(i)]->roomType;
            if (k == BonusType::Spear) {
                EXPECT_EQ(i, 1) << "two corridors: the spear lies in the first";
            } else {
                EXPECT_NE(t, RoomType::Corridor);
                EXPECT_NE(t, RoomType::FinishRoom);
                rooms.insert(i);
            }
        }
        // The spear has its own place in a corridor and is left out of the room set. With a spear,
        // five pickups must fill four different rooms; without one, five.
        EXPECT_EQ(rooms.size(),
                  placed.size() - std::count_if(placed.begin(), placed.end(), [](auto p) {
                      return p.second == BonusType::Spear;
                  }));
        for (auto& r : dung->path) engine.scene().Destroy(&r->gameObject());
        Frames(1);
    }
}

// The corridors are entries 1, 3, 5 and 7, and the spear may lie in either of the first two.
TEST_F(PlacementTest, WithFourCorridorsTheSpearLiesInTheFirstOrSecond) {
    SetLevel(20);
    std::set<int> seen;
    for (int run = 0; run < 60; ++run) {
        MakePath("SC2C2C2C22F");
        dung->SpawnBonuses();
        for (auto [i, k] : Placed())
            if (k == BonusType::Spear) seen.insert(i);
        for (auto& r : dung->path) engine.scene().Destroy(&r->gameObject());
        Frames(1);
    }
    // Equality asks for two things: no spear further on, and both places seen at least once in the
    // sixty runs.
    EXPECT_EQ(seen, (std::set<int>{1, 3}));
}

// Five different rooms cannot be found here, so a draw that insisted on five would never end.
TEST_F(PlacementTest, FewerThanFiveEligibleRoomsPlaceFewerWithAWarningAndSkipRoomsWithoutSpots) {
    SetLevel(10);
    MakePath("SC22B2F");
    dung->path[3]->posesBonus.clear();  // the chest room has no spot
    Log::TakeCapturedProblems();
    dung->SpawnBonuses();  // must not hang
    // Entries 2 to 5 are neither spawn, corridor nor finish, and entry 3 has lost its spots, which
    // leaves three rooms.
    EXPECT_EQ(dung->tempListRooms.size(), 3u);
    for (int i : dung->tempListRooms) EXPECT_NE(i, 3);
    EXPECT_FALSE(Log::TakeCapturedProblems().empty());
}

// On level 4 the sword belongs at entry 9, the chest room of this walk. Once it is equipped, the
// same level and walk must give nothing.
TEST_F(PlacementTest, EquipmentGoesToItsEntryOnlyUntilTheItemIsEquipped) {
    auto items = [&] {
        std::vector<std::pair<int, ItemInventoryType>> out;
        for (std::size_t i = 0; i < dung->path.size(); ++i)
            for (auto* e :
                 dung->path[i]->gameObject().GetComponentsInChildren<CollectablleEquip>(true))
                out.push_back({int(i), e->itemInventoryType});
        return out;
    };
    SetLevel(4);
    MakePath("SC2C2C2C2BF");
    dung->SpawnItem();
    EXPECT_EQ(items(),
              (std::vector<std::pair<int, ItemInventoryType>>{{9, ItemInventoryType::Sword}}));
    center->inventoryData->EquipItem(ItemInventoryType::Sword);
    MakePath("SC2C2C2C2BF");
    dung->SpawnItem();
    EXPECT_TRUE(items().empty());
    SetLevel(8);
    MakePath("SC2F");  // too few entries for 15
    dung->SpawnItem();
    EXPECT_TRUE(items().empty());
}

class SpawnerTest : public RoomGraphFixture {
  protected:
    // Puts a spawner with its own new room at (10, 0, 20). The settings are filled in after the
    // component is added, so the caller has to run InitSpawner afterwards for them to take effect.
    Spawner& MakeSpawner(bool hand, bool unboarding = false, int number = 0) {
        RoomDung& r = MakeRoom(RoomType::SimpleRoom);
        GameObject* o = engine.scene().CreateObject("Spawner", &r.gameObject());
        o->SetPosition({10, 0, 20});
        Spawner& s = o->AddComponent<Spawner>();
        s.HandSetting = hand;
        s.isUnboarding = unboarding;
        s.roomNumber = number;
        s.areaSize = {4, 0, 2};
        r.spawner = &s;
        return s;
    }
    // Reads the enemies from the room rather than the spawner's own list, so it shows what was
    // really made, in order.
    std::vector<EnemyType> Spawned(Spawner& s) {
        std::vector<EnemyType> out;
        for (auto& e : s.roomDung->enemies) out.push_back(e->enemyType);
        return out;
    }
    using ET = EnemyType;
};

TEST_F(SpawnerTest, OrdinaryGroupsGrowWithTheLevel) {
    SetLevel(2);
    Spawner& plain = MakeSpawner(false);
    plain.InitSpawner();
    EXPECT_EQ(Spawned(plain), (std::vector<ET>{ET::OrcPeon}));
    // The groups are random, so each rule is checked over 200 draws.
    for (int i = 0; i < 200; ++i) {
        auto six = Spawner::OrdinaryGroup(6);
        ASSERT_TRUE(six.size() == 1 || six.size() == 2);
        // A pair on level 6 may hold one archer but not two.
        EXPECT_FALSE(six.size() == 2 && six[0] == ET::OrcArcher && six[1] == ET::OrcArcher);
        auto ten = Spawner::OrdinaryGroup(10);
        // At least two are required here because the next lines read both; the third enemy is
        // optional.
        ASSERT_GE(ten.size(), 2u);
        EXPECT_EQ(ten[0], ET::OrcArcher);
        EXPECT_EQ(ten[1], ET::OrcPeon);
        if (ten.size() == 3) {
            EXPECT_EQ(ten[2], ET::OrcShaman);
        }
        auto thirteen = Spawner::OrdinaryGroup(13);
        ASSERT_TRUE(thirteen.size() == 2 || thirteen.size() == 3);
        EXPECT_EQ(thirteen[0], ET::OrcArcher);
        EXPECT_EQ(thirteen[1], ET::OrcPeon);
        if (thirteen.size() == 3) {
            EXPECT_TRUE(thirteen[2] == ET::OrcShaman || thirteen[2] == ET::OrcWarrior);
        }
    }
}

// Hand-set lists go by level, the others by level and room number: on level 3, room 2 has a list
// and room 4 has none.
TEST_F(SpawnerTest, HandSetAndFirstLevelsSpawnersMakeTheirListsAndNothingWithoutOne) {
    const struct {
        int lvl;
        bool hand, unboarding;
        int number;
        std::vector<ET> expected;
    } rows[] = {
        {2, true, false, 0, {ET::OrcPeon, ET::OrcPeon}},
        {5, true, false, 0, {ET::OrcBoss}},
        {11, true, false, 0, {}},  // no list: nothing, not an ordinary group
        {3, false, true, 2, {ET::OrcArcher, ET::OrcPeon}},
        {3, false, true, 4, {}},
        {4, false, true, 4, {ET::OrcShaman, ET::OrcArcher}},
        {6, false, true, 1, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.lvl));
        SetLevel(row.lvl);
        // A new spawner and room for each row keeps the enemies of earlier rows out of the
        // comparison.
        Spawner& s = MakeSpawner(row.hand, row.unboarding, row.number);
        s.InitSpawner();
        EXPECT_EQ(Spawned(s), row.expected);
        // The spawner's own list must agree with the enemies found in the room.
        EXPECT_EQ(s.enemies, row.expected);
    }
}

TEST_F(SpawnerTest, EverySpawnLiesInsideTheAreaAtHeightZeroAndDeathsAreCounted) {
    SetLevel(13);
    Spawner& s = MakeSpawner(false);
    s.InitSpawner();
    for (int i = 0; i < 100; ++i) {
        const Vec3 p = s.GetPatrolPoint();
        // The area is 4 by 2 around (10, 20), so x runs from 8 to 12 and z from 19 to 21.
        EXPECT_TRUE(p.x >= 8 && p.x <= 12 && p.z >= 19 && p.z <= 21 && p.y == 0.0f);
    }
    for (auto& e : s.roomDung->enemies) {
        EXPECT_TRUE(s.bounds.Contains(e->gameObject().position()));
        // Asked before each enemy is marked dead, so the answer must still be no while a single
        // one is left.
        EXPECT_FALSE(s.CheckAllDeath());
        e->isDeath = true;
    }
    EXPECT_TRUE(s.CheckAllDeath());
}

TEST_F(PlacementTest, StarsFollowTheShareOfRoomsClearedAndOnlyEverRise) {
    // Three stars need all rooms: 99 of 100 still gives two, as does three quarters, while half
    // gives one.
    EXPECT_EQ(ManagerDung::StarsForShare(4, 4), 3);
    EXPECT_EQ(ManagerDung::StarsForShare(3, 4), 2);
    EXPECT_EQ(ManagerDung::StarsForShare(2, 4), 1);
    EXPECT_EQ(ManagerDung::StarsForShare(99, 100), 2);

    SetLevel(6);
    dung->rooms.clear();
    RoomDung& s = MakeRoom(RoomType::SpawnRoom);
    dung->rooms.push_back(&s);
    std::vector<RoomDung*> counted;
    for (int i = 0; i < 4; ++i) counted.push_back(&MakeRoom(RoomType::SimpleRoom));
    for (RoomDung* r : counted) dung->rooms.push_back(r);
    dung->rooms.push_back(&MakeRoom(RoomType::Corridor));  // not counted
    // The spawn room is complete and the corridor never is. If the corridor counted, clearing all
    // four simple rooms could not reach three stars.
    s.isComplete = true;
    for (int i = 0; i < 3; ++i) counted[std::size_t(i)]->isComplete = true;
    EXPECT_EQ(dung->CalcStarsAfterComplete(), 2);
    counted[3]->isComplete = true;
    EXPECT_EQ(dung->CalcStarsAfterComplete(), 3);
    // Two of four rooms remain complete, so this run earns one star, while the stored three from
    // the full clear must survive.
    counted[0]->isComplete = counted[1]->isComplete = false;
    EXPECT_EQ(dung->CalcStarsAfterComplete(), 1) << "this run's stars";
    EXPECT_EQ(dung->currentDung->stars.Value(), 3) << "the best stays";
}

}  // namespace
}  // namespace vm
