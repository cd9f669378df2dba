/*
 * Checks that floor rectangles and gates turn into a navigation mesh with the right paths, and
 * that agents walk it as frames run. The builder tests ask a finished mesh for paths directly. The
 * agent tests share a fixture with an engine, a crowd of four and the two-room floor: an agent is
 * spawned, given a destination, time is advanced, and then its position and arrival state are
 * read. Agents move while frames run, so an order needs time advanced before its effect on the
 * position can be checked.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

// Room A, a corridor with a gate, room B, and room C off the top of B's side.
NavMeshBuilder TwoRooms(bool gateOpen = true) {
    NavMeshBuilder b;
    b.AddFloor({-5, -5, 5, 5});
    // Rectangles are min x, min z, max x, max z. The corridor shares the edges x = 5 and x = 9
    // with the rooms without overlapping them, so touching has to be enough to connect.
    b.AddFloor({5, -1, 9, 1});
    b.AddFloor({9, -5, 19, 5});
    b.AddFloor({12, 5, 14, 12});  // touches the middle of B's top edge
    // Spans the corridor's full width, z -1 to 1, so a closed gate leaves no way past. The tests
    // address it as gate 0.
    b.AddGate({6.5f, -1, 7.5f, 1}, gateOpen);
    return b;
}

TEST(NavMeshBuilderTest, RoomsJoinedAtOpeningsAreConnected) {
    auto mesh = TwoRooms().Build();
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->polyCount(), 4);
    std::vector<Vec3> corners;
    ASSERT_TRUE(mesh->FindPath(Vec3(-4, 0, 4), Vec3(13, 0, 11), corners));
    // A straight path has two corners, its ends, so three is the least for a path that turns.
    EXPECT_GE(corners.size(), 3u);  // around the corridor's and the side room's corners
    for (const Vec3& c : corners) EXPECT_FLOAT_EQ(c.y, 0.0f);
    EXPECT_FALSE(mesh->FindPath(Vec3(0, 0, 0), Vec3(30, 0, 30), corners));  // off the floor
}

TEST(NavMeshBuilderTest, OverlappingRectanglesFormOneFloor) {
    NavMeshBuilder b;
    b.AddFloor({0, 0, 10, 10});
    b.AddFloor({8, 4, 20, 6});  // a corridor reaching into the room
    b.AddFloor({3, 3, 5, 5});   // fully inside
    auto mesh = b.Build();
    ASSERT_TRUE(mesh);
    std::vector<Vec3> corners;
    EXPECT_TRUE(mesh->FindPath(Vec3(1, 0, 1), Vec3(19, 0, 5), corners));
}

TEST(NavMeshBuilderTest, AClosedGateCutsThePathUntilItOpens) {
    auto mesh = TwoRooms(false).Build();
    ASSERT_TRUE(mesh);
    std::vector<Vec3> corners;
    EXPECT_FALSE(mesh->FindPath(Vec3(0, 0, 0), Vec3(15, 0, 0), corners));
    EXPECT_FALSE(mesh->IsGateOpen(0));
    // The gate is switched on the finished mesh; the same two points must then connect without a
    // rebuild.
    mesh->SetGateOpen(0, true);
    EXPECT_TRUE(mesh->FindPath(Vec3(0, 0, 0), Vec3(15, 0, 0), corners));
    EXPECT_EQ(corners.size(), 2u);  // straight through the corridor
}

TEST(NavMeshBuilderTest, NoFloorIsAnError) {
    std::string error;
    EXPECT_FALSE(NavMeshBuilder().Build({}, &error));
    EXPECT_FALSE(error.empty());
}

class NavAgentTest : public ::testing::Test {
  protected:
    static constexpr double kStep = 1.0 / 64.0;
    static EngineOptions Options() {
        EngineOptions o;
        o.fixedStep = kStep;
        return o;
    }
    // Must stay above nav and physics: members are initialised in order, and both references come
    // from this engine.
    Engine engine{Options()};
    NavSystem& nav = engine.AddSystem<NavSystem>(4);
    PhysicsWorld& physics = engine.AddSystem<PhysicsWorld>();

    void SetUp() override { nav.SetNavMesh(TwoRooms().Build()); }
    // Cuts to whole frames: Seconds(0.25) runs 16 frames of 1/64 s.
    void Seconds(double s) { engine.RunFrames(int(s / kStep), kStep); }
    // The position is set before the agent is added, because the slot test expects agents to be on
    // the mesh at once, with no frame in between.
    NavMeshAgent& Agent(Vec3 at, float speed = 4.0f) {
        auto* o = engine.scene().CreateObject("enemy");
        o->SetPosition(at);
        auto& agent = o->AddComponent<NavMeshAgent>();
        agent.SetSpeed(speed);
        return agent;
    }
    static float FlatDistance(const Vec3& a, const Vec3& b) {
        return glm::length(Vec2(a.x - b.x, a.z - b.z));
    }
};

TEST_F(NavAgentTest, AnAgentReachesItsDestinationAndStops) {
    auto& agent = Agent(Vec3(-3, 0, -3));
    ASSERT_TRUE(agent.SetDestination(Vec3(15, 0, 2)));
    engine.RunFrames(4, kStep);
    EXPECT_GT(agent.currentSpeed(), 1.0f);
    // The straight line is already 18.7 long and four frames at speed 4 cover at most 0.25, so 15
    // is a loose lower bound.
    EXPECT_GT(agent.remainingDistance(), 15.0f);
    EXPECT_FALSE(agent.hasArrived());
    Seconds(8);
    EXPECT_TRUE(agent.hasArrived());
    EXPECT_LT(FlatDistance(agent.gameObject().position(), Vec3(15, 0, 2)), 0.1f);
    EXPECT_EQ(agent.gameObject().position().y, 0.0f);
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.0f);
    const Vec3 stopped = agent.gameObject().position();
    Seconds(1);
    EXPECT_LT(FlatDistance(agent.gameObject().position(), stopped), 0.01f);
    EXPECT_LT(agent.currentSpeed(), 0.05f);
}

TEST_F(NavAgentTest, AnAgentStopsAtItsStoppingDistance) {
    auto& agent = Agent(Vec3(-4, 0, 0));
    agent.stoppingDistance = 1.5f;
    ASSERT_TRUE(agent.SetDestination(Vec3(4, 0, 0)));
    Seconds(4);
    EXPECT_TRUE(agent.hasArrived());
    // The agent should halt near x = 2.5; the 0.2 leaves room for braking.
    const float d = FlatDistance(agent.gameObject().position(), Vec3(4, 0, 0));
    EXPECT_NEAR(d, 1.5f, 0.2f);
}

TEST_F(NavAgentTest, AClosedGateHoldsAgentsBackUntilItOpens) {
    nav.SetGateOpen(0, false);
    auto& agent = Agent(Vec3(0, 0, 0));
    // The order is accepted although the gate cuts the route, where FindPath on such a mesh fails.
    ASSERT_TRUE(agent.SetDestination(Vec3(15, 0, 0)));
    Seconds(6);
    EXPECT_FALSE(agent.hasArrived());
    EXPECT_LT(agent.gameObject().position().x, 6.6f);
    nav.SetGateOpen(0, true);
    // No new order is given: the agent must go on by itself once the gate opens.
    Seconds(6);
    EXPECT_TRUE(agent.hasArrived());
    EXPECT_LT(FlatDistance(agent.gameObject().position(), Vec3(15, 0, 0)), 0.1f);
}

TEST_F(NavAgentTest, SpeedZeroFreezesAnAgentAndARestoredSpeedGoesOn) {
    auto& agent = Agent(Vec3(-4, 0, 0), 4.0f);
    ASSERT_TRUE(agent.SetDestination(Vec3(4, 0, 0)));
    Seconds(0.5);
    agent.SetSpeed(0.0f);
    Seconds(0.25);  // brakes
    const Vec3 frozen = agent.gameObject().position();
    Seconds(2);
    EXPECT_LT(FlatDistance(agent.gameObject().position(), frozen), 0.01f);
    EXPECT_FLOAT_EQ(agent.speed(), 0.0f);
    // The destination outlives the stop. 5 s at speed 2 cover 10 units, more than the whole route
    // of 8.
    agent.SetSpeed(agent.speed() + 2.0f);  // halved from 4, as Earthquake does
    Seconds(5);
    EXPECT_TRUE(agent.hasArrived());
}

TEST_F(NavAgentTest, ADisabledAgentIgnoresOrdersAndFreesItsCrowdSlot) {
    auto& a = Agent(Vec3(-4, 0, -4));
    auto& b = Agent(Vec3(-4, 0, -2));
    auto& c = Agent(Vec3(-4, 0, 0));
    auto& d = Agent(Vec3(-4, 0, 2));
    EXPECT_TRUE(d.isOnNavMesh());
    auto& e = Agent(Vec3(-4, 0, 4));  // the crowd holds four
    EXPECT_FALSE(e.isOnNavMesh());
    a.SetEnabled(false);  // death
    EXPECT_FALSE(a.SetDestination(Vec3(0, 0, 0)));
    // Setting a speed on a disabled agent must not bring it back into the crowd.
    a.SetSpeed(1.0f);
    EXPECT_FALSE(a.isOnNavMesh());
    // One frame has to be enough for the waiting agent to claim the slot.
    engine.RunFrames(1, kStep);
    EXPECT_TRUE(e.isOnNavMesh());  // took the freed slot
    const Vec3 still = a.gameObject().position();
    Seconds(1);
    EXPECT_EQ(a.gameObject().position(), still);
    (void)b;
    (void)c;
}

TEST_F(NavAgentTest, AnAgentThatCannotBePlacedIsReportedOnceWhileItWaits) {
    for (int i = 0; i < 4; ++i) Agent(Vec3(-4, 0, float(i)));
    auto& waiting = Agent(Vec3(-4, 0, 4));  // the crowd holds four
    auto& lost = Agent(Vec3(40, 0, 40));    // far off the mesh
    // Throws away what was logged on creation, so the list read later holds just the 64 frames of
    // waiting.
    Log::TakeCapturedProblems();
    Seconds(1);
    const auto problems = Log::TakeCapturedProblems();
    EXPECT_FALSE(waiting.isOnNavMesh());
    EXPECT_FALSE(lost.isOnNavMesh());
    // The macro evaluates the streamed message only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.size() << " lines, first: " << problems.front();
}

TEST_F(NavAgentTest, SettingThePositionTeleportsTheAgent) {
    auto& agent = Agent(Vec3(-4, 0, 0));
    ASSERT_TRUE(agent.SetDestination(Vec3(4, 0, 0)));
    Seconds(0.25);
    agent.gameObject().SetPosition(Vec3(15, 0, 0));
    engine.RunFrames(1, kStep);
    // The slack allows for the agent walking on during the frame that picks up the new position.
    EXPECT_LT(FlatDistance(agent.gameObject().position(), Vec3(15, 0, 0)), 0.2f);
    Seconds(6);
    EXPECT_TRUE(agent.hasArrived());  // still heading for its destination, back through
    EXPECT_LT(FlatDistance(agent.gameObject().position(), Vec3(4, 0, 0)), 0.1f);
}

TEST_F(NavAgentTest, AChasingAgentFollowsATargetMovedEveryFrame) {
    auto& agent = Agent(Vec3(-4, 0, -4), 5.0f);
    agent.stoppingDistance = 0.5f;
    Vec3 target(0, 0, 0);
    for (int frame = 0; frame < 400; ++frame) {
        // The target circles at radius 2 by 0.01 rad a frame, about 1.3 units per second. An agent
        // of speed 5 catches it easily, unless the order repeated every frame keeps restarting it.
        target = Vec3(2.0f * std::sin(frame * 0.01f), 0, 2.0f * std::cos(frame * 0.01f));
        agent.SetDestination(target);
        engine.RunFrames(1, kStep);
    }
    EXPECT_LT(FlatDistance(agent.gameObject().position(), target), 0.9f);
}

class Counter : public Component {
  public:
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

TEST_F(NavAgentTest, AgentsCarryAKinematicBodyThatSetsOffTriggers) {
    auto* room = engine.scene().CreateObject("roomB");
    room->SetPosition(Vec3(14, 0, 0));
    auto& volume = room->AddComponent<BoxCollider>();
    // Covers x 9 to 19, so the agent enters once and ends inside at x = 15.
    volume.size = Vec3(10, 2, 10);
    volume.isTrigger = true;
    auto& count = room->AddComponent<Counter>();
    auto& agent = Agent(Vec3(-3, 0, 0));
    agent.gameObject().AddComponent<CapsuleCollider>().radius = 0.4f;
    // The test adds no Rigidbody itself; the body has to come with the agent.
    ASSERT_NE(agent.GetComponent<Rigidbody>(), nullptr);
    EXPECT_TRUE(agent.GetComponent<Rigidbody>()->isKinematic);
    agent.SetDestination(Vec3(15, 0, 0));
    Seconds(6);
    EXPECT_EQ(count.enters, 1);
}

}  // namespace
}  // namespace vm
