/*
 * Checks that a character controller is stopped by solid colliders, slides along them and obeys
 * teleports, and that a dynamic body stops at a wall too. The controller tests place obstacles and
 * a hero, run a step, then walk the hero by alternating one Move with one physics step. Expected
 * positions follow from the wall's centre minus half its thickness minus the hero's radius.
 */
#include "PhysicsTestWorld.h"

#include <cmath>

namespace vm::test {
namespace {

class CharacterControllerTest : public PhysicsTest {
  protected:
    // Moves the hero `steps` physics steps, each by `velocity` x 0.02 s (not the 1/64 s step).
    void Walk(GameObject* hero, Vec3 velocity, int steps) {
        auto* cc = hero->GetComponent<CharacterController>();
        for (int i = 0; i < steps; ++i) {
            cc->Move(velocity * 0.02f);
            Step();
        }
    }
};

TEST_F(CharacterControllerTest, StopsAtAWall) {
    Wall(Vec3(2, 0, 0), Vec3(0.2f, 2, 6));
    auto* hero = Hero(Vec3(0, 0, 0), 0.3f);
    Step();
    Walk(hero, Vec3(5, 0, 0), 50);
    // 50 moves of 0.1 ask for 5 units, but the wall's face is at 1.9, so the centre stops at 1.6.
    EXPECT_NEAR(hero->position().x, 2 - 0.1f - 0.3f, 0.02f);
}

TEST_F(CharacterControllerTest, DoesNotTunnelThroughThinWallsAtFullSpeed) {
    struct Case {
        float radius;
        Vec3 velocity;
    };
    // Speed 10 gives moves of 0.2, as thick as the wall and longer than the 0.15 radius. The third
    // case has the same speed split over two axes.
    for (const Case& c : {Case{0.3f, {10, 0, 0}}, Case{0.15f, {10, 0, 0}},
                          Case{0.3f, {7.07f, 0, 7.07f}}, Case{0.5f, {-10, 0, 0}}}) {
        auto* wall = Wall(Vec3(c.velocity.x > 0 ? 1.5f : -1.5f, 0, 0), Vec3(0.2f, 2, 20));
        auto* hero = Hero(Vec3(0, 0, 0), c.radius);
        Step();
        Walk(hero, c.velocity, 40);
        // The wall's near face is 1.4 from the origin on either side, hence fabs for the case that
        // walks left.
        EXPECT_LT(std::fabs(hero->position().x), 1.4f - c.radius + 0.02f) << c.radius;
        Destroy(wall);
        Destroy(hero);
        // Destroy only queues the objects; the step clears them away before the next case builds
        // its own wall.
        Step();
    }
}

TEST_F(CharacterControllerTest, SlidesAlongAWallWhenMovingDiagonally) {
    Wall(Vec3(0, 0, 1), Vec3(20, 2, 0.2f));
    auto* hero = Hero(Vec3(0, 0, 0), 0.3f);
    Step();
    Walk(hero, Vec3(3, 0, 3), 50);
    EXPECT_NEAR(hero->position().z, 1 - 0.1f - 0.3f, 0.02f);
    // 50 moves of 0.06 along x add up to 3.0.
    EXPECT_NEAR(hero->position().x, 3.0f, 0.05f);  // the along-wall part is kept
}

TEST_F(CharacterControllerTest, StaysOutOfACornerItIsPushedInto) {
    Wall(Vec3(2, 0, 0), Vec3(0.2f, 2, 6));
    Wall(Vec3(0, 0, 2), Vec3(6, 2, 0.2f));
    auto* hero = Hero(Vec3(0, 0, 0), 0.4f);
    Step();
    Walk(hero, Vec3(8, 0, 8), 60);
    // 2 - 0.1 - 0.4 = 1.5 on both axes: being pushed out of one wall must not push the hero into
    // the other.
    EXPECT_NEAR(hero->position().x, 1.5f, 0.03f);
    EXPECT_NEAR(hero->position().z, 1.5f, 0.03f);
}

TEST_F(CharacterControllerTest, TriggersAndOwnLayerExclusionsDoNotBlock) {
    Trigger("room", Vec3(2, 0, 0), 1.0f);
    auto* gate = Box("enemy", Vec3(0, 0, 3), Vec3(1, 2, 1), false, 8);
    auto* hero = Hero(Vec3(0, 0, 0), 0.3f);
    Physics::SetLayerCollision(3, 8, false);
    Step();
    Walk(hero, Vec3(5, 0, 0), 20);
    // 20 moves of 0.1 end at the centre of the trigger with nothing lost on the way.
    EXPECT_NEAR(hero->position().x, 2.0f, 1e-3f);
    hero->SetPosition(Vec3(0, 0, 0));
    Walk(hero, Vec3(0, 0, 5), 20);
    EXPECT_NEAR(hero->position().z, 2.0f, 1e-3f);
    (void)gate;
}

TEST_F(CharacterControllerTest, ClosedGateLeavesBlockUntilDisabledAndTeleportsWork) {
    auto* leaf = Box("leaf", Vec3(0, 0, 2), Vec3(2, 2, 0.2f), false, 0);
    auto* hero = Hero(Vec3(0, 0, 0), 0.3f);
    Step();
    Walk(hero, Vec3(0, 0, 5), 30);
    EXPECT_LT(hero->position().z, 1.7f);
    leaf->GetComponent<BoxCollider>()->SetEnabled(false);  // the gate opens
    Walk(hero, Vec3(0, 0, 5), 30);
    EXPECT_GT(hero->position().z, 3.0f);
    hero->SetPosition(Vec3(-7, 0, -7));
    Step();
    // Compared exactly: a step without a Move must leave the teleported position alone.
    EXPECT_EQ(hero->position(), Vec3(-7, 0, -7));
    Walk(hero, Vec3(1, 0, 0), 1);
    // One move of 0.02 from -7, so the controller starts from the teleport and not from where it
    // last walked.
    EXPECT_NEAR(hero->position().x, -6.98f, 1e-4f);
}

TEST_F(PhysicsTest, ADynamicBodyMovesWithItsVelocityAndStopsAtWalls) {
    Wall(Vec3(2, 0, 0), Vec3(0.2f, 2, 6));
    auto* ball = scene.CreateObject("ball");
    ball->AddComponent<SphereCollider>().radius = 0.25f;
    auto& rb = ball->AddComponent<Rigidbody>();
    rb.SetVelocity(Vec3(4, 0, 0));
    Step(50);
    // Unhindered, 50 steps at speed 4 would cover about 3.1 units. The lower bound shows the ball
    // moved, the upper that the wall held it.
    EXPECT_GT(ball->position().x, 1.4f);
    EXPECT_LT(ball->position().x, 1.9f - 0.25f + 0.05f);
}

}  // namespace
}  // namespace vm::test
