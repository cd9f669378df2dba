/*
 * Checks when trigger contacts send enter and exit events, to whom, and what the handlers can
 * read. Moves, layer changes, disabling and destroying send nothing by themselves; the next step
 * compares the overlaps with the known contacts and reports the difference. Each object placed by
 * the helpers carries a log of its events, naming the other side and its layer at that moment.
 * Take reads and empties a log, so that later checks see new events alone, while Log just looks.
 */
#include "PhysicsTestWorld.h"

namespace vm::test {
namespace {

TEST_F(PhysicsTest, AMovingBodyEnteringAndLeavingATriggerNotifiesBothObjects) {
    auto* room = Trigger("room", Vec3(0, 0, 0), 2.0f);
    // The trigger reaches 2 units from the origin, so the hero starts well outside.
    auto* hero = Hero(Vec3(-5, 0, 0));
    Step();
    EXPECT_TRUE(Log(room).empty());
    hero->SetPosition(Vec3(0, 0, 0));
    Step();
    EXPECT_EQ(Take(room), Events{"enter:hero@3"});
    EXPECT_EQ(Take(hero), Events{"enter:room@0"});
    Step(5);
    EXPECT_TRUE(Log(room).empty());  // staying inside says nothing more
    hero->SetPosition(Vec3(5, 0, 0));
    Step();
    EXPECT_EQ(Take(room), Events{"exit:hero@3"});
    EXPECT_EQ(Take(hero), Events{"exit:room@0"});
}

TEST_F(PhysicsTest, StaticCollidersNeverReportToEachOther) {
    auto* a = Trigger("a", Vec3(0, 0, 0));
    // Overlaps both triggers, as they overlap each other, but none of the three has a body or a
    // controller.
    Box("wall", Vec3(0.5f, 0, 0), Vec3(1, 2, 1), false);
    Trigger("b", Vec3(0.2f, 0, 0));
    Step(3);
    EXPECT_TRUE(Log(a).empty());
    // Such pairs are not even kept as contacts, which silent logs alone would not show.
    EXPECT_EQ(physics.ContactCount(), 0u);
}

TEST_F(PhysicsTest, KinematicAndDynamicBodiesCountAsMoving) {
    auto* trap = Trigger("trap", Vec3(0, 0, 0));
    auto* saw = Box("saw", Vec3(0, 0, 0), Vec3(1, 1, 1), false, 8);
    // Without a body the saw would count as static and the trap would not report it.
    saw->AddComponent<Rigidbody>().isKinematic = true;
    auto* ball = Box("ball", Vec3(0.5f, 0, 0), Vec3(0.5f, 1, 0.5f), false, 8);
    ball->AddComponent<Rigidbody>();
    Step();
    // The parentheses keep the macro from splitting the braces at the comma. The order of the two
    // enters is checked as well.
    EXPECT_EQ(Take(trap), (Events{"enter:saw@8", "enter:ball@8"}));
}

TEST_F(PhysicsTest, TwoMovingTriggersReportTheirPairOnce) {
    auto* arrow = Trigger("arrow", Vec3(0, 0, 0), 0.2f);
    arrow->AddComponent<Rigidbody>().isKinematic = true;
    // Both sides of the pair move, the arrow by its kinematic body and the hero by its controller.
    // Even if the pair can be found from either side, each log must hold one enter.
    auto* hero = Hero(Vec3(0.3f, 0, 0));
    Step();
    EXPECT_EQ(Take(arrow), Events{"enter:hero@3"});
    EXPECT_EQ(Take(hero), Events{"enter:arrow@0"});
}

TEST_F(PhysicsTest, ATeleportCountsOnlyWhereItEndsAtTheNextStep) {
    auto* spawn = Trigger("spawn", Vec3(0, 0, 0));
    auto* far = Trigger("far", Vec3(10, 0, 10));
    auto* respawn = Trigger("respawn", Vec3(20, 0, 0));
    auto* hero = Hero(Vec3(0, 0, 0));
    Step();
    Take(spawn);
    Take(hero);
    // Parked out of the way, then put at the respawn point, in the same frame.
    hero->SetPosition(Vec3(10, 10, 10));
    // Replaces the earlier position before a step has run, so the stop on the way must leave no
    // trace.
    hero->SetPosition(Vec3(20, 0, 0));
    EXPECT_TRUE(Log(spawn).empty());  // nothing before the step
    Step();
    EXPECT_EQ(Take(spawn), Events{"exit:hero@3"});
    EXPECT_TRUE(Log(far).empty());
    EXPECT_EQ(Take(respawn), Events{"enter:hero@3"});
    // The exit from the old place comes before the enter at the new one.
    EXPECT_EQ(Take(hero), (Events{"exit:spawn@0", "enter:respawn@0"}));
}

TEST_F(PhysicsTest, ALayerChangeSendsNothingAndHandlersSeeTheLayerAtDispatch) {
    auto* room = Trigger("room", Vec3(0, 0, 0));
    auto* next = Trigger("next", Vec3(10, 0, 0));
    auto* hero = Hero(Vec3(0, 0, 0));
    Step();
    Take(room);
    // The hero is put on layer 0 while it is teleported, and back on 3 later.
    hero->SetLayer(0);
    // The hero stays inside, and its new layer still collides with the room's, so the contact goes
    // on silently.
    Step();
    EXPECT_TRUE(Log(room).empty());
    hero->SetPosition(Vec3(10, 0, 0));
    Step();
    // The contact began with the hero on layer 3, but the event shows 0: the layer is read when
    // the handler runs, not stored with the contact.
    EXPECT_EQ(Take(room), Events{"exit:hero@0"});
    EXPECT_EQ(Take(next), Events{"enter:hero@0"});
    hero->SetLayer(3);
    Step(3);
    EXPECT_TRUE(Log(next).empty());
}

TEST_F(PhysicsTest, TheLayerMatrixDecidesWhichPairsReport) {
    auto* room = Trigger("room", Vec3(0, 0, 0), 1.0f, 9);
    auto* hero = Hero(Vec3(0, 0, 0));
    Physics::SetLayerCollision(3, 9, false);
    // Set as (3, 9) and read as (9, 3): the matrix is symmetric.
    EXPECT_FALSE(Physics::GetLayerCollision(9, 3));
    Step();
    EXPECT_TRUE(Log(room).empty());
    Physics::SetLayerCollision(9, 3, true);
    // The hero has not moved. Allowing the pair is enough for the existing overlap to count as an
    // enter.
    Step();
    EXPECT_EQ(Take(room), Events{"enter:hero@3"});
    // Moving onto a layer the trigger ignores ends the pair at the next step.
    Physics::SetLayerCollision(0, 9, false);
    hero->SetLayer(0);
    Step();
    EXPECT_EQ(Take(room), Events{"exit:hero@0"});
}

TEST_F(PhysicsTest, ADisabledColliderLeavesAtTheNextStepAndReentersWhenEnabledAgain) {
    auto* gate = Trigger("gate", Vec3(0, 0, 0));
    auto* hero = Hero(Vec3(0, 0, 0));
    Step();
    Take(gate);
    Take(hero);
    gate->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_TRUE(Log(hero).empty());  // no event by itself
    Step();
    // The side that is still enabled gets the exit, although nothing moved.
    EXPECT_EQ(Take(hero), Events{"exit:gate@0"});
    EXPECT_TRUE(Log(gate).empty());  // a disabled collider hears nothing
    Step(2);
    EXPECT_TRUE(Log(hero).empty());
    gate->GetComponent<BoxCollider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(hero), Events{"enter:gate@0"});
    // Enabling starts a new contact, so both sides hear an enter, including the gate, which never
    // heard the exit.
    EXPECT_EQ(Take(gate), Events{"enter:hero@3"});
}

TEST_F(PhysicsTest, InactiveObjectsNeitherSendNorReceive) {
    auto* room = Trigger("room", Vec3(0, 0, 0));
    auto* hero = Hero(Vec3(0, 0, 0));
    room->SetActive(false);
    Step(2);
    EXPECT_TRUE(Log(room).empty());
    EXPECT_TRUE(Log(hero).empty());
    room->SetActive(true);
    Step();
    // An overlap that was there all along counts as new once the room becomes active.
    EXPECT_EQ(Take(room), Events{"enter:hero@3"});
}

TEST_F(PhysicsTest, ADestroyedColliderLeavesTheOtherSideAtTheNextStepStillReadable) {
    auto* room = Trigger("room", Vec3(0, 0, 0));
    auto* enemy = Box("enemy", Vec3(0, 0, 0), Vec3(1, 2, 1), false, 8);
    enemy->AddComponent<Rigidbody>().isKinematic = true;
    auto* arrow = Box("arrow", Vec3(0, 0, 0), Vec3(0.2f, 1, 0.2f), false, 9);
    arrow->AddComponent<Rigidbody>().isKinematic = true;
    Step();
    // Drops the enters of both bodies, so each exit below can be compared alone.
    Take(room);
    // Queued for destruction: the next step already sees it gone.
    Destroy(enemy);
    Step();
    EXPECT_EQ(Take(room), Events{"exit:enemy@8"});
    // Gone completely before the next step (its memory is kept until the leave is sent).
    Destroy(arrow);
    // Removes the arrow right away. The room's handler still reads its name and layer afterwards,
    // so these must outlive the removal until the exit is sent.
    scene.FlushDestroys();
    EXPECT_TRUE(Log(room).empty());
    Step();
    EXPECT_EQ(Take(room), Events{"exit:arrow@9"});
    Step();
    // The contacts with destroyed colliders must be gone from the world's list too, not just
    // reported.
    EXPECT_EQ(physics.ContactCount(), 0u);
}

TEST_F(PhysicsTest, ATriggerSetUpAroundSomethingAlreadyInsideReportsAnEnter) {
    Hero(Vec3(0, 0, 0));
    Step();
    // Created around a hero that stands still, so the contact has to be found without any
    // movement.
    auto* spawn = Trigger("spawn", Vec3(0, 0, 0), 3.0f);
    Step();
    EXPECT_EQ(Take(spawn), Events{"enter:hero@3"});
}

TEST_F(PhysicsTest, ForgetContactsMakesTheNextStepSendTheEnterAgain) {
    auto* spawn = Trigger("spawn", Vec3(0, 0, 0), 3.0f);
    auto* hero = Hero(Vec3(0, 0, 0));
    Step();
    EXPECT_EQ(Take(spawn), Events{"enter:hero@3"});
    Take(hero);
    // Drops the contact without telling either side, so the next step takes the same overlap for a
    // new one and sends the enter to both.
    spawn->GetComponent<BoxCollider>()->ForgetContacts();
    EXPECT_TRUE(Log(hero).empty());  // no leave
    Step();
    EXPECT_EQ(Take(spawn), Events{"enter:hero@3"});
    EXPECT_EQ(Take(hero), Events{"enter:spawn@0"});
    Step();
    // Forgetting works once: the contact is known again after the repeated enter.
    EXPECT_TRUE(Log(spawn).empty());
}

// Destroys the arrow and turns the wall into a trigger from inside a handler.
class ArrowHit : public Component {
  public:
    int hits = 0;
    void OnTriggerEnter(Collider& other) override {
        ++hits;
        // Destroy queues the object, so the rest of this handler can still run on it.
        if (other.gameObject().layer() == 0) Destroy(&gameObject());
        // Changes the other collider while events are still being sent, so the dispatch must cope
        // with contacts whose state shifts under it.
        if (auto* box = other.gameObject().GetComponent<BoxCollider>()) box->SetEnabled(false);
        other.gameObject().SetLayer(5);
    }
};

TEST_F(PhysicsTest, HandlersMayDestroySwitchAndRelayerInTheMiddleOfDispatch) {
    auto* arrow = Trigger("arrow", Vec3(0, 0, 0), 0.2f);
    arrow->AddComponent<Rigidbody>().isKinematic = true;
    auto& hit = arrow->AddComponent<ArrowHit>();
    // Both walls overlap the arrow in the same step, so two enters are due when the first handler
    // destroys it.
    Wall(Vec3(0, 0, 0), Vec3(1, 2, 1));
    Wall(Vec3(0.1f, 0, 0), Vec3(1, 2, 1));
    Step();
    EXPECT_EQ(hit.hits, 1);  // its object is being destroyed: no second call
    Step(2);
    // The arrow is gone and the wall it hit is disabled, so no contact may be left behind.
    EXPECT_EQ(physics.ContactCount(), 0u);
}

TEST_F(PhysicsTest, TriggerEventsReachTheRigidbodysObjectFromChildColliders) {
    auto* enemy = scene.CreateObject("enemy");
    enemy->AddComponent<Rigidbody>().isKinematic = true;
    enemy->AddComponent<TriggerLog>();
    auto* part = Box("part", Vec3(0, 0, 0), Vec3(1, 1, 1), false, 8);
    // The part has the collider but no body; the enemy has the body but no collider. Parenting
    // joins them, and the part moves with the enemy's body.
    part->SetParent(enemy);
    Trigger("spikes", Vec3(0, 0, 0));
    Step();
    // One contact is told twice on this side: to the object with the body and to the child whose
    // collider touched.
    EXPECT_EQ(Take(enemy), Events{"enter:spikes@0"});
    EXPECT_EQ(Take(part), Events{"enter:spikes@0"});
}

}  // namespace
}  // namespace vm::test
