/*
 * Checks procedural posing in two stages. First ModelPose::Evaluate is called directly, and a
 * table bounds the offsets it returns for a state name and a time. Then Set and Apply run on a
 * real figure, where the pose may move the rig below the root but not the root itself, which
 * belongs to gameplay.
 */
#include "TestFigure.h"
#include "platform/render/ModelPose.h"

#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

// ---- procedural poses

struct PoseCase {
    // One sample of a state at a time. The bounds are inclusive, so an equal minimum and maximum
    // demand that exact value.
    const char* state;
    float time;
    float minSwing, maxSwing;  // WeaponArm degrees
    // Degrees as well: 90 is lying flat.
    float minFall, maxFall;
};

class PoseTable : public ::testing::TestWithParam<PoseCase> {};

TEST_P(PoseTable, StatesProduceTheirShapeAtTheirTimes) {
    const PoseCase& c = GetParam();
    const PoseOffsets o = ModelPose::Evaluate(c.state, c.time);
    EXPECT_GE(o.swing, c.minSwing);
    EXPECT_LE(o.swing, c.maxSwing);
    EXPECT_GE(o.fall, c.minFall);
    EXPECT_LE(o.fall, c.maxFall);
}

// The Death rows also pin the timing: at 0.25 the fall is at most 40, under half of the 90 reached
// at 0.5, so it starts slowly and speeds up.
INSTANTIATE_TEST_SUITE_P(
    Poses, PoseTable,
    ::testing::Values(
        PoseCase{"Idle", 0.25f, 0, 0, 0, 0},
        PoseCase{"Attack", 0.0f, 0, 0, 0, 0},                           // starts at rest
        PoseCase{"Attack", 0.3f, -150, -120, 0, 0},                     // wound up overhead
        PoseCase{"Attack", ModelPose::kAttackHitTime, -60, -20, 0, 0},  // the chop lands
        PoseCase{"Attack", 1.0f, -0.01f, 0.01f, 0, 0},                  // back at rest
        PoseCase{"Attack", 7.0f, -0.01f, 0.01f, 0, 0},  // a late time holds the end pose
        PoseCase{"Death", 0.0f, 0, 0, 0, 0}, PoseCase{"Death", 0.25f, 0, 40, 10, 40},
        PoseCase{"Death", 0.5f, 39, 41, 90, 90},
        PoseCase{"Death", 3.0f, 39, 41, 90, 90},  // lies still
        PoseCase{"Upgrade", 0.0f, 0, 0, 0, 0},
        PoseCase{"Upgrade", 0.4f, -106, -100, 0, 0},     // the sword held up
        PoseCase{"Upgrade", 1.0f, -0.01f, 0.01f, 0, 0},  // back at rest
        PoseCase{"Dance", 0.5f, 0, 0, 0, 0}));           // unknown: rest pose

TEST(ModelPoseTest, LoopingStatesRepeatEveryWholeTime) {
    for (const char* state : {"Idle", "Move"}) {
        const PoseOffsets a = ModelPose::Evaluate(state, 0.3f);
        // Two whole units later, so a loop whose period divides 2 gives the same pose.
        const PoseOffsets b = ModelPose::Evaluate(state, 2.3f);
        EXPECT_NEAR(a.bob, b.bob, 1e-4f) << state;
        EXPECT_NEAR(a.swing, b.swing, 1e-3f) << state;
    }
    EXPECT_GT(ModelPose::Evaluate("Move", 0.25f).bob, ModelPose::Evaluate("Idle", 0.25f).bob)
        << "moving bobs more than standing";
}

TEST(ModelPoseTest, ApplyPosesTheRigAndLeavesTheGameplayTransformAlone) {
    Engine engine;
    GameObject* figure = test::BuildTestFigure(engine.scene(), {3, 0, 4});
    GameObject* rig = figure->Find("Rig");
    GameObject* arm = figure->Find("Rig/WeaponArm");
    // Taken before the first Apply, which overwrites the arm's local rotation.
    const Quat armRest = arm->localRotation();
    auto* pose = figure->GetComponent<ModelPose>();

    pose->Set("Attack", ModelPose::kAttackHitTime);
    pose->Apply();
    EXPECT_EQ(figure->position(), Vec3(3, 0, 4));
    // Multiplying by the inverse rest rotation leaves just the turn away from rest. Its angle has
    // no sign, so the table's swing of -60 to -20 shows up here as more than 20 degrees.
    EXPECT_GT(glm::angle(arm->localRotation() * glm::inverse(armRest)), glm::radians(20.0f));

    pose->Set("Death", 1.0f);
    pose->Apply();
    EXPECT_NEAR(glm::dot(rig->up(), kUp), 0.0f, 1e-3f) << "a dead figure lies on its side";
    EXPECT_EQ(figure->rotation(), IdentityQuat());

    // Going from Death straight to the start of an attack shows that Apply sets out from the rest
    // pose each time; offsets that piled up would leave the rig lying down.
    pose->Set("Attack", 0.0f);
    pose->Apply();
    EXPECT_NEAR(glm::dot(rig->up(), kUp), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::angle(arm->localRotation() * glm::inverse(armRest)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace vm
