/*
 * Checks what ray and bounds queries report about colliders: which one is hit, how far away, and
 * which are skipped because of mask, trigger flag, ray length or being disabled. Many checks query
 * right after placing or changing a collider, with no step between, so a query has to see the
 * current state by itself. Steps are run where a wall must first settle or be moved through its
 * parent. Raycast works along the floor, while RaycastBounds3D also uses height.
 */
#include "PhysicsTestWorld.h"

#include "platform/physics/Physics.h"

namespace vm::test {
namespace {

// Turns a layer number into a one-bit mask, so Layer(6) is 64. n must be 0 to 31, as a larger
// shift of a 32-bit value is undefined.
constexpr uint32_t Layer(int n) {
    return 1u << n;
}

TEST_F(PhysicsTest, ARayReportsTheClosestSolidColliderOnItsMask) {
    Box("near", Vec3(3, 0, 0), Vec3(1, 2, 1), false, 6);
    Box("far", Vec3(6, 0, 0), Vec3(1, 2, 1), false, 0);
    // Lies in front of both solid boxes, at x 1 to 2, so a ray that counted triggers by default
    // would report it first.
    Box("volume", Vec3(1.5f, 0, 0), Vec3(1, 2, 1), true, 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vec3(1, 0, 0), 20, kAllLayers, hit));
    EXPECT_EQ(hit.gameObject()->name(), "near");
    // The centre at 3 minus half the size gives the near face at 2.5.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_FLOAT_EQ(hit.point.y, 1.0f);  // the ray keeps its height
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);

    ASSERT_TRUE(Physics::Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), 20, Layer(0), hit));
    EXPECT_EQ(hit.gameObject()->name(), "far");  // the trigger on layer 0 is not solid
    ASSERT_TRUE(
        Physics::Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), 20, Layer(0), hit, QueryTriggers::Collide));
    EXPECT_EQ(hit.gameObject()->name(), "volume");
    // The ray ends at x = 2, short of the face at 2.5, and the trigger it crosses does not count.
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), 2.0f, kAllLayers, hit));
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), 20, Layer(8), hit));
}

TEST_F(PhysicsTest, AStaticWallFollowsItsParentAndScaleAfterStandingStill) {
    GameObject* room = scene.CreateObject("room");
    GameObject* wall = Box("wall", Vec3(3, 0, 0), Vec3(1, 2, 1), false);
    wall->SetParent(room);
    Step(3);  // settled: the wall is not re-posed while nothing moves
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vec3(1, 0, 0), 20, kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    room->SetPosition(Vec3(2, 0, 0));  // only the parent moves
    Step();
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vec3(1, 0, 0), 20, kAllLayers, hit));
    // The centre moves from 3 to 5, so the near face is at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    room->SetLocalScale(Vec3(2, 1, 1));  // the wall's centre and size double along x
    Step();
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vec3(1, 0, 0), 20, kAllLayers, hit));
    // The centre is now 2 + 3 * 2 = 8 and the half size 1, which puts the face at 7.
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
}

TEST_F(PhysicsTest, ARayStartingInsideAColliderFindsTheNextOne) {
    // Two doors face each other across an opening; each casts from inside its own volume.
    Box("doorA", Vec3(0, 0, 0), Vec3(0.4f, 2, 0.4f), false, 6);
    Box("doorB", Vec3(0, 0, 0.6f), Vec3(0.4f, 2, 0.4f), false, 6);
    RaycastHit hit;
    // The origin is the centre of doorA, which is on the mask too but must be skipped. The face of
    // doorB is at 0.6 - 0.2 = 0.4.
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 0, 0), Vec3(0, 0, 1), 2, Layer(6), hit));
    EXPECT_EQ(hit.gameObject()->name(), "doorB");
    EXPECT_LT(hit.distance, 0.5f);
}

TEST_F(PhysicsTest, RaysWithoutLengthOnTheFloorReportNothing) {
    Wall(Vec3(0, 0, 0), Vec3(4, 2, 4));
    RaycastHit hit;
    // Three ways to have no length: no direction, a direction straight down that leaves nothing on
    // the floor, and no distance.
    EXPECT_FALSE(Physics::Raycast(Vec3(-5, 0, 0), Vec3(0, 0, 0), 10, kAllLayers, hit));
    EXPECT_FALSE(Physics::Raycast(Vec3(-5, 3, 0), Vec3(0, -1, 0), 10, kAllLayers, hit));
    EXPECT_FALSE(Physics::Raycast(Vec3(-5, 0, 0), Vec3(1, 0, 0), 0, kAllLayers, hit));
    // The same ray as before with an endless reach hits, so infinity is a valid distance and the
    // miss came from the length.
    EXPECT_TRUE(Physics::Raycast(Vec3(-5, 0, 0), Vec3(1, 0, 0), INFINITY, kAllLayers, hit));
}

TEST_F(PhysicsTest, ACameraRayHitsTheBoundsOfAColliderOnItsLayer) {
    auto* button = Box("heal", Vec3(4, 1.5f, 4), Vec3(0.6f, 0.6f, 0.1f), false, 12);
    Wall(Vec3(4, 0, 4.5f), Vec3(4, 2, 0.2f));
    const Vec3 camera(4, 10, -6);
    // Not normalised: its length is about 13.1. The later miss with a limit of 5 shows that the
    // limit is in world units and not a multiple of this vector.
    const Vec3 toButton = button->position() - camera;
    RaycastHit hit;
    ASSERT_TRUE(Physics::RaycastBounds3D(camera, toButton, 100, Layer(12), hit));
    EXPECT_EQ(hit.gameObject(), button);
    EXPECT_NEAR(glm::length(hit.point - button->position()), 0.05f, 0.3f);
    // Aimed 3 units to the side at the button's depth, far beyond its half width of 0.3.
    EXPECT_FALSE(Physics::RaycastBounds3D(camera, toButton + Vec3(3, 0, 0), 100, Layer(12), hit));
    EXPECT_FALSE(Physics::RaycastBounds3D(camera, toButton, 5, Layer(12), hit));  // too short
    button->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::RaycastBounds3D(camera, toButton, 100, Layer(12), hit));
}

TEST_F(PhysicsTest, WorldBoundsCoverEveryColliderAndAFlatBoxContainsTheFloor) {
    auto* boss = Box("slam", Vec3(2, 0, 0), Vec3(4, 0, 2), true);
    auto* child = Box("arm", Vec3(0, 0, 0), Vec3(1, 1, 1), false);
    child->SetParent(boss, false);
    // Puts the arm at (2, 0, 3) in the world. Together with the boss's box the bounds run from x 0
    // to 4 and z -1 to 3.5.
    child->SetLocalPosition(Vec3(0, 0, 3));
    const auto bounds = Physics::GetWorldBounds(*boss);
    ASSERT_TRUE(bounds.has_value());
    EXPECT_TRUE(bounds->Contains(Vec3(0, 0, -1)));  // on the flat box's edge and plane
    EXPECT_TRUE(bounds->Contains(Vec3(2, 0, 3.5f)));
    EXPECT_FALSE(bounds->Contains(Vec3(4.1f, 0, 0)));
    // Without a collider there is no value at all, rather than an empty box at the origin.
    EXPECT_FALSE(Physics::GetWorldBounds(*scene.CreateObject("empty")).has_value());

    // The box's own bounds have no height: y = 0 is inside, y = 0.01 is not.
    const Bounds flat = boss->GetComponent<BoxCollider>()->bounds();
    EXPECT_TRUE(flat.Contains(Vec3(3.9f, 0, 0.9f)));
    EXPECT_FALSE(flat.Contains(Vec3(3.9f, 0.01f, 0.9f)));
}

TEST_F(PhysicsTest, RotatedAndScaledBoxesUseTheirWorldFootprint) {
    auto* wall = Wall(Vec3(0, 0, 0), Vec3(4, 2, 0.2f));
    wall->SetEulerAngles(Vec3(0, 90, 0));  // now runs along Z
    wall->SetLocalScale(Vec3(2, 1, 1));    // 8 long
    Step();
    RaycastHit hit;
    // z = 3.5 is hit only if the scale follows the rotated box: unscaled, the wall would end at z
    // = 2.
    EXPECT_TRUE(Physics::Raycast(Vec3(-2, 0, 3.5f), Vec3(1, 0, 0), 5, kAllLayers, hit));
    EXPECT_FALSE(Physics::Raycast(Vec3(-2, 0, 4.5f), Vec3(1, 0, 0), 5, kAllLayers, hit));
    const Bounds b = wall->GetComponent<BoxCollider>()->bounds();
    // Extents are half sizes: 8 / 2 along z and 0.2 / 2 along x.
    EXPECT_NEAR(b.extents.z, 4.0f, 1e-4f);
    EXPECT_NEAR(b.extents.x, 0.1f, 1e-4f);
}

}  // namespace
}  // namespace vm::test
