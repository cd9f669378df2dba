// The room graph: linking, the walk over door links and its worked examples.
#include "RoomGraphFixture.h"

namespace vm {
namespace {

// Most of these tests write the neighbour lists directly, so the walk is checked apart from doors,
// gates and rays. The last three build real doors and cover how the links come about.
class RoomGraphTest : public RoomGraphFixture {
  protected:
    // Walks from `spawn` over the neighbour lists as given.
    std::vector<RoomDung*> Walk(RoomDung& spawn) {
        // The walk adds rooms to a path that must already hold the spawn room. Resetting the path
        // and the enemies here lets one test walk twice without the first result leaking into the
        // second.
        dung->path = {&spawn};
        dung->enemies.clear();
        dung->FindFinish(&spawn);
        std::vector<RoomDung*> out;
        for (auto& r : dung->path) out.push_back(r.Get());
        return out;
    }
    static void Neighbours(RoomDung& r, std::initializer_list<RoomDung*> list) {
        r.neigbours.clear();
        for (RoomDung* n : list) r.neigbours.push_back(n);
    }
};

TEST_F(RoomGraphTest, DoorOrderNotGeographySetsThePathIndexes) {
    RoomDung& s = MakeRoom(RoomType::SpawnRoom);
    RoomDung& closet = MakeRoom(RoomType::SimpleRoom);
    RoomDung& a = MakeRoom(RoomType::SimpleRoom);
    RoomDung& f = MakeRoom(RoomType::FinishRoom);
    Neighbours(s, {&closet, &a});
    Neighbours(closet, {&s});
    Neighbours(a, {&s, &f});
    Neighbours(f, {&a});
    // The closet stands first in the spawn's list, so it takes index 1 although it leads nowhere.
    // The walk then comes back and gives A index 2 and the finish index 3.
    EXPECT_EQ(Walk(s), (std::vector<RoomDung*>{&s, &closet, &a, &f}));
}

TEST_F(RoomGraphTest, TheFirstFinderOfTheFinishStopsItsOwnLoopAndLosesTheRoomsAfterIt) {
    RoomDung& s = MakeRoom(RoomType::SpawnRoom);
    RoomDung& a = MakeRoom(RoomType::SimpleRoom);
    RoomDung& f = MakeRoom(RoomType::FinishRoom);
    RoomDung& b = MakeRoom(RoomType::SimpleRoom);
    RoomDung& c = MakeRoom(RoomType::SimpleRoom);
    Neighbours(s, {&a});
    Neighbours(a, {&s, &f, &b});
    Neighbours(b, {&a, &c});
    Neighbours(c, {&b});
    Neighbours(f, {&a});
    // A meets F before B and stops looking at its neighbours, so B is not visited, nor is C, which
    // can be reached only through B.
    EXPECT_EQ(Walk(s), (std::vector<RoomDung*>{&s, &a, &f}));

    // Making F the last door keeps B and C.
    Neighbours(a, {&s, &b, &f});
    EXPECT_EQ(Walk(s), (std::vector<RoomDung*>{&s, &a, &b, &c, &f}));
}

TEST_F(RoomGraphTest, ABranchToTheFinishReturnsToTheParentsRemainingDoors) {
    RoomDung& s = MakeRoom(RoomType::SpawnRoom);
    RoomDung& a = MakeRoom(RoomType::SimpleRoom);
    RoomDung& f = MakeRoom(RoomType::FinishRoom);
    RoomDung& d = MakeRoom(RoomType::SimpleRoom);
    Neighbours(s, {&a, &d});
    Neighbours(a, {&s, &f});
    Neighbours(d, {&s});
    Neighbours(f, {&a});
    // Finding F ends only A's own loop. The spawn's loop goes on to its next door, so D lands in
    // the path behind the finish.
    EXPECT_EQ(Walk(s), (std::vector<RoomDung*>{&s, &a, &f, &d}));
}

TEST_F(RoomGraphTest, TheSpawnsFirstDoorToTheFinishEndsTheWalkThere) {
    RoomDung& s = MakeRoom(RoomType::SpawnRoom);
    RoomDung& f = MakeRoom(RoomType::FinishRoom);
    RoomDung& a = MakeRoom(RoomType::SimpleRoom);
    Neighbours(s, {&f, &a});
    Neighbours(f, {&s});
    Neighbours(a, {&s});
    // Here the spawn itself is the finder, so its own loop stops and A is lost. The test above
    // differs in that a child found the finish.
    EXPECT_EQ(Walk(s), (std::vector<RoomDung*>{&s, &f}));
}

TEST_F(RoomGraphTest, AOneSidedLinkMakesADeadEndThatDropsItsSubtree) {
    RoomDung& s = MakeRoom(RoomType::SpawnRoom);
    RoomDung& a = MakeRoom(RoomType::SimpleRoom);
    RoomDung& b = MakeRoom(RoomType::SimpleRoom);
    Neighbours(s, {&a});
    Neighbours(a, {&b});  // its door back to S failed
    Neighbours(b, {&a});
    // A is recorded, but with B as its single neighbour the walk goes no further, so B is missing
    // although A lists it.
    EXPECT_EQ(Walk(s), (std::vector<RoomDung*>{&s, &a}));
}

TEST_F(RoomGraphTest, InitRoomsLinksDoorsWalksOnceThroughTwoDoorsAndCollectsThePathsEnemies) {
    SetLevel(6);
    RoomDung& s = MakeRoom(RoomType::SpawnRoom, "S");
    RoomDung& a = MakeRoom(RoomType::ChestRoom, "A");  // keeps its module enemies
    RoomDung& f = MakeRoom(RoomType::FinishRoom, "F");
    Link(s, a);
    // The second link puts A into the spawn's neighbours twice, while the path must still hold A
    // once: three rooms, not four.
    Link(s, a);  // two doors into one room
    Link(a, f);
    Enemy& e = AddEnemy(a);
    dung->InitRooms();
    ASSERT_EQ(dung->path.size(), 3u);
    EXPECT_EQ(dung->path[1], &a);
    EXPECT_EQ(dung->path[2], &f);
    EXPECT_EQ(s.neigbours.size(), 2u) << "one entry per linked door";
    ASSERT_EQ(dung->enemies.size(), 1u);
    EXPECT_EQ(dung->enemies[0], &e);
    EXPECT_EQ(dung->lastRoom, &s);
    EXPECT_TRUE(s.isInitializated && a.isInitializated && f.isInitializated);
}

TEST_F(RoomGraphTest,
       ALinkedDoorSettlesItsWallAndFrameATenthOfASecondLaterAndCorridorsShowNoFrame) {
    RoomDung& s = MakeRoom(RoomType::SpawnRoom);
    RoomDung& c = MakeRoom(RoomType::Corridor);
    auto [ds, dc] = Link(s, c);
    // This door has neither partner nor gate and serves as the contrast: its wall must still stand
    // when the linked doors have lost theirs.
    Door* lone = MakeDoor(s);
    s.InitRoom();
    c.InitRoom();
    EXPECT_TRUE(ds->snap.wallObject->activeSelf());
    Frames(8);  // 0.13 s
    EXPECT_FALSE(ds->snap.wallObject->activeSelf());
    EXPECT_TRUE(ds->snap.doorObject->activeSelf());
    EXPECT_FALSE(dc->snap.wallObject->activeSelf());
    EXPECT_FALSE(dc->snap.doorObject->activeSelf()) << "a corridor shows no frame";
    EXPECT_TRUE(lone->snap.wallObject->activeSelf()) << "an unused opening stays walled";
}

TEST_F(RoomGraphTest, ADoorFindsItsPartnerByRayOnlyWithinHalfAUnit) {
    auto door = [&](const Vec3& at, float yaw) {
        GameObject* o = engine.scene().CreateObject("Door");
        o->SetLayer(kDoorLayer);
        o->SetPosition(at);
        o->SetEulerAngles({0, yaw, 0});
        auto& c = o->AddComponent<BoxCollider>();
        c.isTrigger = true;
        // The box is 0.2 deep, so its face lies 0.1 in front of its centre. From the first door
        // the partner's face is 0.3 - 0.1 = 0.2 away, within the limit of 0.5; for the other pair
        // it is 1.5 - 0.1 = 1.4.
        c.size = {1.0f, 1.0f, 0.2f};
        return &o->AddComponent<Door>();
    };
    Door* a = door({0, 0, 0}, 0);
    Door* near = door({0, 0, 0.3f}, 180);
    Door* b = door({10, 0, 0}, 0);
    door({10, 0, 1.5f}, 180);  // its partner, 1.4 units away
    // The doors were created and moved without a physics step, so their colliders have to be
    // brought to the new positions before any ray is cast.
    Physics::SyncTransforms();
    a->CheckNeigbourDoor();
    b->CheckNeigbourDoor();
    EXPECT_EQ(a->neigbourDoor.Get(), near);
    EXPECT_EQ(b->neigbourDoor.Get(), nullptr);
}

}  // namespace
}  // namespace vm
