// Room completion in its four ways, the reward, gates on both sides, locked doors and keys,
// and run-bound delays.
#include "RoomGraphFixture.h"

#include "art/ModelLibrary.h"
#include "dungeon/DoorWithKey.h"
#include "dungeon/FinishRoom.h"
#include "dungeon/Key.h"
#include "dungeon/Spawner.h"
#include "hazards/Chest.h"
#include "hazards/Collectable.h"
#include "hazards/ObstacleButton.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/content/PrefabLoader.h"
#include "platform/effects/EffectsComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "root/EnemyComponents.h"
#include "root/WorldComponents.h"

namespace vm {
namespace {

// Runs on level 7, which fixes the room reward and the number of enemies a hand-set spawner makes.
// Most tests call the trigger handlers themselves instead of moving the hero, so each step happens
// exactly when the test says so.
class RoomFlowTest : public RoomGraphFixture {
  protected:
    void SetUp() override {
        RoomGraphFixture::SetUp();
        SetLevel(7);
    }
    // Two chest rooms, A set up, whose opening is locked on A's side; the lock's hint is the key
    // model over the door, as the dungeon builds it.
    auto LockedOpening() {
        RoomDung& a = MakeRoom(RoomType::ChestRoom, "A");
        RoomDung& b = MakeRoom(RoomType::ChestRoom, "B");
        auto doors = Link(a, b, true);
        a.InitRoom();
        DoorWithKey& lock = *doors.first->doorWithKey;
        GameObject* hint = engine.scene().CreateObject("KeyHint", &lock.gameObject());
        ModelLibrary::Build(engine.scene(), "Key", hint);
        // The hint starts hidden, so a test that finds it active knows the lock switched it on.
        hint->SetActive(false);
        lock.canvas = hint;
        return doors;
    }
    // A fighting room whose hand-set spawner makes level 7's three enemies.
    RoomDung& FightRoom() {
        RoomDung& r = MakeRoom(RoomType::SimpleRoom, "Fight");
        GameObject* s = engine.scene().CreateObject("Spawner", &r.gameObject());
        Spawner& spawner = s->AddComponent<Spawner>();
        // The enemies do not exist yet when this helper returns: the tests find them in the room's
        // list only after calling InitRoom.
        spawner.HandSetting = true;
        r.spawner = &spawner;
        return r;
    }
};

TEST_F(RoomFlowTest, EnteringAnEmptyRoomCompletesItOncePaysOnceAndOpensItsGatesOnBothSides) {
    RoomDung& a = MakeRoom(RoomType::SimpleRoom);
    RoomDung& b = MakeRoom(RoomType::TrapRoom);
    // A chest room with no chest has nothing to wait for, so entry alone completes it. The chest
    // test further down shows the same type waiting once a chest is assigned.
    a.roomType = RoomType::ChestRoom;  // no spawner: an empty room
    auto [da, db] = Link(a, b);
    a.InitRoom();
    b.InitRoom();
    const float before = Gold();
    // The expected sum is asked from the room itself, and the assertion that it is above zero
    // keeps the later comparison from passing on a room that pays nothing.
    const float reward = a.RewardGold(7);
    ASSERT_GT(reward, 0.0f);
    a.OnTriggerEnter(*hero);
    EXPECT_TRUE(a.isComplete);
    EXPECT_FLOAT_EQ(Gold(), before + reward);
    EXPECT_TRUE(da->gate->isOpen);
    EXPECT_EQ(da->gate.Get(), db->gate.Get()) << "the far side shares the open gate";
    EXPECT_TRUE(da->goodWall->activeSelf() && !da->badWall->activeSelf());
    a.OnTriggerEnter(*hero);
    EXPECT_FLOAT_EQ(Gold(), before + reward) << "entering again pays nothing";
    EXPECT_EQ(dung->lastRoom, &a);
}

TEST_F(RoomFlowTest, OnlyTheHeroCompletesARoomAndNothingHappensBeforeItIsSetUp) {
    RoomDung& a = MakeRoom(RoomType::ChestRoom);
    // One room goes through all three cases in turn. The early entry must leave no trace, since
    // the last entry still has to complete the room after set-up.
    a.OnTriggerEnter(*hero);
    EXPECT_FALSE(a.isComplete) << "not set up yet";
    a.InitRoom();
    a.OnTriggerEnter(*stray);
    EXPECT_FALSE(a.isComplete);
    a.OnTriggerEnter(*hero);
    EXPECT_TRUE(a.isComplete);
}

TEST_F(RoomFlowTest, ACorridorCompletesWithoutGoldAndOpensAllItsDoorsButIsNeverTheRespawn) {
    RoomDung& s = MakeRoom(RoomType::SpawnRoom);
    RoomDung& c = MakeRoom(RoomType::Corridor);
    RoomDung& b = MakeRoom(RoomType::SimpleRoom);
    Link(s, c);
    auto [dc, db] = Link(c, b);
    for (RoomDung* r : {&s, &c, &b}) r->InitRoom();
    // Set by hand because the rooms are set up one at a time here; InitRooms would have made the
    // spawn room the last room. Entering an ordinary room replaces this value, entering a corridor
    // must not.
    dung->lastRoom = &s;
    const float before = Gold();
    c.OnTriggerEnter(*hero);
    EXPECT_TRUE(c.isComplete);
    EXPECT_FLOAT_EQ(Gold(), before);
    EXPECT_TRUE(dc->gate->isOpen) << "toward an uncleared room too";
    EXPECT_EQ(dung->lastRoom, &s);
}

TEST_F(RoomFlowTest, TheLastOfThreeDeathsCompletesTheRoomOneAndAHalfSecondsLater) {
    RoomDung& r = FightRoom();
    r.InitRoom();
    ASSERT_EQ(r.enemies.size(), 3u) << "level 7's hand-set list";
    Kill(*r.enemies[0]);
    Kill(*r.enemies[1]);
    // Two seconds, longer than the 1.5 s completion delay, so a delay wrongly started by the first
    // or second death would have run out by now.
    Frames(120);
    EXPECT_FALSE(r.isComplete) << "two of three dead";
    Kill(*r.enemies[2]);
    Frames(84);  // 1.4 s
    EXPECT_FALSE(r.isComplete);
    // Together with the 84 frames before, this makes 96 frames or 1.6 s, just past the delay of
    // 1.5 s.
    Frames(12);
    EXPECT_TRUE(r.isComplete);
}

TEST_F(RoomFlowTest, ARoomDestroyedBeforeItsDelayPaysNothing) {
    RoomDung& r = FightRoom();
    r.InitRoom();
    for (auto& e : r.enemies) Kill(*e);
    // Taken after the kills, so gold that the deaths themselves might bring is already included
    // and only the room's own reward could change the figure.
    const float before = Gold();
    engine.scene().Destroy(&r.gameObject());
    // The room goes while its 1.5 s delay is still pending, and two seconds of waiting give a
    // surviving delay time to fire.
    Frames(120);
    EXPECT_FLOAT_EQ(Gold(), before);
}

TEST_F(RoomFlowTest, ADestroyedRoomReturnsEveryCoinItSpawnedWhereverTheCoinIsInItsLife) {
    // The real coin template, as the game pools it.
    ComponentRegistry& registry = ComponentRegistry::Global();
    RegisterAnimationComponents(registry);
    RegisterEffectsComponents(registry);
    RegisterEnemyComponents(registry);
    RegisterWorldComponents(registry);
    ASSERT_TRUE(AnimatorControllerLibrary::Global().LoadDirectory(VM_CONTENT_DIR "/anim"));
    const ContentStatus loaded = LoadAllPrefabs("prefabs/hazards");
    ASSERT_TRUE(loaded.ok()) << loaded.Message();
    // The pool takes its template from the prefab library, so the component types, the animators
    // and the hazard prefabs have to be loaded first. The assertions above end the test if loading
    // fails, before a missing template is used.
    center->poolCollectable = Pool<Collectable>(PrefabLibrary::Global().Find("hazards/Coin"));
    RoomDung& r = MakeRoom(RoomType::SimpleRoom, "Coins");
    auto spawn = [&](Vec3 to) {
        Collectable* c =
            center->poolCollectable.Get(to, IdentityQuat());  // as enemies and chests do
        c->Init(to + Vec3(0.5f, 0.0f, 0.0f), ResourceType::Gold, 1.0f);
        // This list ties the coin to the room. The coin comes from the shared pool, and nothing
        // else in this helper tells the room about it.
        r.coinsActive.push_back(c);
        // A Ref turns false once its object is destroyed, which lets the test tell a coin that was
        // handed back from one that was destroyed with the room.
        return Ref<Collectable>(c);
    };
    // Far from the hero, so no magnet pulls them in on their own.
    const Ref<Collectable> lying = spawn({30.0f, 0.0f, 30.0f});
    Frames(90);  // its jump is over: it lies on the floor, turning
    const Ref<Collectable> jumping = spawn({-30.0f, 0.0f, 30.0f});
    const Ref<Collectable> flying = spawn({30.0f, 0.0f, -30.0f});
    // Called while the coin's jump has barely begun, so this coin is in flight towards the hero
    // when the room goes.
    flying->OnActiveCoin();
    Frames(2);
    ASSERT_TRUE(lying && jumping && flying);
    // Confirms that the three coins really are in three different states: at rest and turning,
    // still jumping, and activated. Without this the test could pass on three coins in the same
    // state.
    ASSERT_TRUE(lying->isRotate && !jumping->isRotate && flying->isActive);

    // Destroying the room must hand its coins back, not destroy them. Each Ref stays valid, and
    // each coin ends up marked as reclaimed, inactive and without a parent, which leaves it fit
    // for reuse.
    engine.scene().Destroy(&r.gameObject());
    Frames(2);
    for (const Ref<Collectable>& coin : {lying, jumping, flying}) {
        ASSERT_TRUE(coin);
        EXPECT_TRUE(coin->isReclaimed);
        EXPECT_FALSE(coin->gameObject().activeSelf());
        EXPECT_EQ(coin->gameObject().parent(), nullptr);
    }
    // Ninety frames were enough for the first coin to land and start turning. A jump left running
    // on the reclaimed coin would therefore finish within this wait and set isRotate.
    Frames(90);  // a reclaimed coin's jump never lands it back in the world
    EXPECT_FALSE(jumping->isRotate);
}

TEST_F(RoomFlowTest, AChestRoomCompletesWhenItsChestClosesNotOnEntry) {
    RoomDung& r = MakeRoom(RoomType::ChestRoom);
    Chest& chest = engine.scene().CreateObject("Chest", &r.gameObject())->AddComponent<Chest>();
    r.chest = &chest;
    // The chest is assigned before the room is set up, so set-up already sees it and the room
    // waits for it.
    r.InitRoom();
    r.OnTriggerEnter(*hero);
    EXPECT_FALSE(r.isComplete);
    // The close event is raised directly, so the test depends neither on the chest's animation nor
    // on its loot.
    chest.OnClose.Raise();
    EXPECT_TRUE(r.isComplete);
}

TEST_F(RoomFlowTest, ATrapRoomCompletesWhenItsButtonIsPressed) {
    RoomDung& r = MakeRoom(RoomType::TrapRoom);
    ObstacleButton& b =
        engine.scene().CreateObject("Button", &r.gameObject())->AddComponent<ObstacleButton>();
    r.obstacleButton = &b;
    r.InitRoom();
    r.OnTriggerEnter(*hero);
    EXPECT_FALSE(r.isComplete);
    // As with the chest, entry is not enough and the event alone completes the room; the button
    // itself is not operated.
    b.OnPressBtn.Raise();
    EXPECT_TRUE(r.isComplete);
}

TEST_F(RoomFlowTest, LeavingTheSpawnRoomBeforeItIsCompleteWallsItsOpenings) {
    RoomDung& s = MakeRoom(RoomType::SpawnRoom);
    RoomDung& a = MakeRoom(RoomType::SimpleRoom);
    auto [ds, da] = Link(s, a);
    s.InitRoom();
    a.InitRoom();
    // Walls of linked doors come down a tenth of a second after set-up. Ten frames, about 0.17 s,
    // let that happen first; otherwise the wall would still be standing and the check after the
    // exit would prove nothing.
    Frames(10);
    // This exit comes without any enter before it, so the room cannot have been completed. After
    // the enter and exit that follow, the gate stands open.
    s.OnTriggerExit(*hero);
    EXPECT_TRUE(ds->snap.wallObject->activeSelf());
    s.OnTriggerEnter(*hero);
    s.OnTriggerExit(*hero);
    EXPECT_TRUE(ds->gate->isOpen);
}

TEST_F(RoomFlowTest, CompletingBesideALockedDoorRemovesOurWallButLeavesTheGateShut) {
    RoomDung& a = MakeRoom(RoomType::ChestRoom, "A");
    RoomDung& b = MakeRoom(RoomType::ChestRoom, "B");
    auto [locked, far] = Link(a, b, true);
    a.InitRoom();
    b.InitRoom();
    Frames(10);
    // The wall on B's side has already come down by itself, so it is put back by hand. Only the
    // completion of the rooms can then be what removes it.
    far->snap.wallObject->SetActive(true);
    a.OnTriggerEnter(*hero);
    b.OnTriggerEnter(*hero);
    EXPECT_TRUE(a.isComplete && b.isComplete);
    EXPECT_FALSE(far->snap.wallObject->activeSelf());
    // Both rooms are complete and the gate they share is still shut, because the lock on A's door
    // can be opened only with a key.
    EXPECT_FALSE(locked->gate->isOpen);
}

TEST_F(RoomFlowTest, ALockedDoorShowsTheHintWithoutAKeyAndOpensForBothSidesWithOne) {
    auto [locked, far] = LockedOpening();
    DoorWithKey& lock = *locked->doorWithKey;
    lock.OnTriggerEnter(*hero);
    EXPECT_TRUE(lock.isShow);
    EXPECT_FALSE(locked->gate->isOpen);
    lock.OnTriggerExit(*hero);
    EXPECT_FALSE(lock.isShow);
    // A third of a second, longer than the 0.2 s fade out; the hint object is switched off only
    // when that fade has ended, though isShow drops at once.
    Frames(20);
    EXPECT_FALSE(lock.canvas->activeSelf());

    // Two keys rather than one, so that a second withdrawal would show: the first opening leaves
    // 1, and another entry must leave it at 1 instead of 0.
    Hold(ResourceType::GoldKey, 2);
    lock.OnTriggerEnter(*stray);
    EXPECT_FALSE(lock.isComplete) << "only the hero opens it";
    lock.OnTriggerEnter(*hero);
    EXPECT_TRUE(lock.isComplete);
    EXPECT_FALSE(lock.isShow);
    EXPECT_TRUE(far->gate->isOpen) << "one gate: the far side opens too";
    EXPECT_FLOAT_EQ(wallet()[ResourceType::GoldKey], 1.0f);
    lock.OnTriggerEnter(*hero);
    EXPECT_FLOAT_EQ(wallet()[ResourceType::GoldKey], 1.0f) << "it never takes a second key";
}

TEST_F(RoomFlowTest, TheKeyHintFadesInOverHalfASecondAndAQuickReturnKeepsItShown) {
    DoorWithKey& lock = *LockedOpening().first->doorWithKey;
    GameObject* hint = lock.canvas.Get();
    auto alpha = [&] {
        std::vector<MeshRenderer*> meshes = hint->GetComponentsInChildren<MeshRenderer>(true);
        EXPECT_FALSE(meshes.empty());
        // The -1 stands for a hint without meshes and cannot equal an expected alpha of 0 or 1.
        // The loop below also requires all meshes to share one alpha, so the hint fades as a
        // whole.
        const float first = meshes.empty() ? -1.0f : meshes[0]->colour.w;
        for (MeshRenderer* m : meshes) EXPECT_FLOAT_EQ(m->colour.w, first);
        return first;
    };
    lock.OnTriggerEnter(*hero);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    Frames(15);  // a quarter of a second: part of the way
    EXPECT_GT(alpha(), 0.3f);
    EXPECT_LT(alpha(), 0.9f);
    // With the 15 frames before, 35 frames or 0.58 s have passed, just beyond the half-second fade
    // in.
    Frames(20);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);

    lock.OnTriggerExit(*hero);
    Frames(6);  // the 0.2 s fade out is running
    EXPECT_LT(alpha(), 1.0f);
    // The hero returns 0.1 s into the 0.2 s fade out. If that fade were left running, its end
    // would switch the hint off again under a hero who is standing at the door.
    lock.OnTriggerEnter(*hero);
    Frames(30);  // long past the old fade's end
    EXPECT_TRUE(lock.isShow);
    EXPECT_TRUE(hint->activeSelf());
    // The return is now 40 frames or 0.67 s old, so even a new full fade in of half a second has
    // ended.
    Frames(10);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

TEST_F(RoomFlowTest, TheFinishIsNamedByTheHighestLevelRunsOnceAndIsDoneOneSecondLater) {
    for (bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay" : "first completion");
        // The two passes differ only in the highest opened level. At 7 the run counts as a first
        // completion and opens level 8; at 9 the same level is a replay and the highest level
        // stays 9.
        SetMaxOpenedLevel(replay ? 9 : 7);
        SetLevel(7);
        FinishRoom& finish = engine.scene().CreateObject("Finish")->AddComponent<FinishRoom>();
        int completions = 0;
        Subscription sub = ManagerDung::OnCompleteLvl.Subscribe([&] { ++completions; });
        // Read anew in each pass, because the recorded events of the first pass are still in the
        // list during the second.
        const std::size_t before = analytics->events.size();
        finish.OnTriggerEnter(*stray);
        EXPECT_EQ(analytics->events.size(), before) << "only the hero finishes";
        finish.OnTriggerEnter(*hero);
        // The second entry falls inside the one-second wait, when isCompleteDung is still false.
        // That flag therefore cannot be what blocks a repeat, and the event and the completion
        // must still be counted once.
        finish.OnTriggerEnter(*hero);
        ASSERT_EQ(analytics->events.size(), before + 1);
        // Named before the level is advanced.
        EXPECT_EQ(analytics->events.back().name,
                  replay ? "Level_Replay_Complete" : "Level_Complete");
        EXPECT_EQ(analytics->events.back().params.at("Level"), 7);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(dung->GetMaxOpenedLvl(), replay ? 9 : 8);
        // 57 frames are 0.95 s and the 6 that follow make 1.05 s, which brackets the one-second
        // delay closely.
        Frames(57);
        EXPECT_FALSE(finish.isCompleteDung);
        Frames(6);  // one second of game time
        EXPECT_TRUE(finish.isCompleteDung);
        finish.OnTriggerEnter(*hero);
        // More than a second again, so a delay restarted by the late entry would have shown a
        // second event or completion by now.
        Frames(70);
        EXPECT_EQ(analytics->events.size(), before + 1);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(RoomFlowTest, AKeyFliesToTheHeroFromWithinOneAndAHalfAndAddsOneToTheWallet) {
    hero->gameObject().SetPosition({0, 0, 0});
    auto key = [&](float x) {
        GameObject* o = engine.scene().CreateObject("Key");
        // The keys hang one unit above the hero's position. The straight line from there to the
        // near key is about 1.72, over the limit of 1.5, yet that key has to be collected; only
        // its sideways distance of 1.4 is under the limit.
        o->SetPosition({x, 1.0f, 0});
        return &o->AddComponent<Key>();
    };
    Key* nearKey = key(1.4f);
    Key* farKey = key(1.6f);
    Frames(30);
    EXPECT_TRUE(nearKey->isCollected);
    EXPECT_FALSE(nearKey->gameObject().activeSelf());
    EXPECT_FALSE(farKey->isFollow);
    EXPECT_FLOAT_EQ(wallet()[ResourceType::GoldKey], 1.0f);
}

TEST_F(RoomFlowTest, TheRunScopeEndsItsDelayedCallsAndObjects) {
    bool ran = false;
    GameObject* projectile = engine.scene().CreateObject("Arrow", RunScope::Root());
    Ref<GameObject> ref = projectile;
    // The call is tied to the run by its owner and the arrow by its parent. Ending the scope must
    // therefore stop the one and destroy the other.
    Tween::DelayedCall(0.5f, [&] { ran = true; }).SetOwner(RunScope::Owner());
    RunScope::End();
    // One second, twice the length of the delayed call, so a call that outlived the scope would
    // have run.
    Frames(60);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(RunScope::Root()) << "a new run opens a fresh scope";
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

TEST_F(RoomFlowTest, TheHeroStandingInTheSpawnRoomCompletesItOnceTheRoomIsSetUp) {
    // A built level: the hero is placed in the spawn room before the rooms are set up.
    ASSERT_TRUE(BuildLevel(2));
    RoomDung& spawn = PathRoom(0);
    // BuildLevel leaves rooms that may already be set up or complete, so both flags are cleared to
    // bring back the moment before set-up.
    for (auto& r : dung->rooms) r->isInitializated = false, r->isComplete = false;
    GameObject& h = hero->gameObject();
    h.SetPosition(spawn.gameObject().position());
    // The capsule makes way for a CharacterController, so that the enter comes from the physics
    // step and not from a call in the test. The code after this works through h, since hero
    // pointed at the removed collider.
    h.RemoveComponent(*hero);
    h.AddComponent<CharacterController>();
    Frames(5);
    EXPECT_FALSE(spawn.isComplete) << "ignored before set-up";
    // The hero does not move between the ignored enter and this call. Without a repeated enter, a
    // hero who was already inside could not complete the room until he left it and came back.
    spawn.InitRoom();
    Frames(3);
    EXPECT_TRUE(spawn.isComplete) << "the enter is sent again once the room listens";
}

}  // namespace
}  // namespace vm
