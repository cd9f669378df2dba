#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/ModelPose.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vm {
namespace {

bool IsCharacter(std::string_view name) {
    return name == "Hero" || name.starts_with("Enemy") || name == "OrcBoss";
}

TEST(ModelLibraryTest, EveryModelBuildsATreeOfValidMeshes) {
    Engine engine;
    for (std::string_view name : ModelLibrary::Names()) {
        SCOPED_TRACE(std::string(name));
        GameObject* model = ModelLibrary::Build(engine.scene(), name, {1, 0, 2}, 90.0f);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->name(), name);
        EXPECT_EQ(model->position(), Vec3(1, 0, 2));
        const auto parts = model->GetComponentsInChildren<MeshRenderer>();
        EXPECT_GE(parts.size(), 2u);
        for (const MeshRenderer* part : parts) {
            EXPECT_TRUE(MeshLibrary::Shared().Contains(part->mesh));
            EXPECT_GT(part->colour.w, 0.0f);
        }
        if (IsCharacter(name)) {
            EXPECT_NE(model->Find("Rig/WeaponArm/Hand"), nullptr);
            EXPECT_NE(model->GetComponent<ModelPose>(), nullptr);
            EXPECT_NE(model->GetComponent<BlobShadow>(), nullptr);
        }
    }
}

TEST(ModelLibraryTest, TheLibraryCoversTheGamesModels) {
    for (const char* name : {"Hero", "EnemyMelee", "EnemyArcher", "EnemyShaman", "OrcBoss", "Sword",
                             "Spear", "Coin", "Scroll", "Gem", "Key", "Chest", "GateLeaf", "Wall",
                             "FloorTile", "Spikes", "Saw", "Hammer", "Fountain"})
        EXPECT_NE(std::find(ModelLibrary::Names().begin(), ModelLibrary::Names().end(), name),
                  ModelLibrary::Names().end())
            << name;
}

TEST(ModelLibraryTest, TheHeroIsBuiltPlainWithItsEquippedPartsHidden) {
    Engine engine;
    GameObject* hero = ModelLibrary::Build(engine.scene(), "Hero");
    for (const char* slot : {"Rig/Boots", "Rig/Armor", "Rig/WeaponArm/Hand/Sword"}) {
        SCOPED_TRACE(slot);
        GameObject* plain = hero->Find(std::string(slot) + "Plain");
        GameObject* equipped = hero->Find(std::string(slot) + "Equipped");
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(equipped, nullptr);
        EXPECT_TRUE(plain->activeInHierarchy());
        EXPECT_FALSE(equipped->activeSelf());
        EXPECT_FALSE(equipped->GetComponentsInChildren<MeshRenderer>(true).empty());
    }
}

TEST(ModelLibraryTest, AnUnknownModelIsAnErrorAndBuildsNothing) {
    Engine engine;
    Log::TakeCapturedProblems();
    const std::size_t before = engine.scene().ObjectCount();
    EXPECT_EQ(ModelLibrary::Build(engine.scene(), "Dragon"), nullptr);
    EXPECT_EQ(engine.scene().ObjectCount(), before);
    const auto problems = Log::TakeCapturedProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Dragon"), std::string::npos);
}

TEST(ModelLibraryTest, DestroyingAModelStopsItsPartsBeingDrawn) {
    Engine engine;
    const std::size_t before = MeshRenderer::All().size();
    GameObject* hero = ModelLibrary::Build(engine.scene(), "Hero");
    EXPECT_GT(MeshRenderer::All().size(), before);
    engine.scene().Destroy(hero);
    engine.RunFrames(1);
    EXPECT_EQ(MeshRenderer::All().size(), before);
}

// ---- procedural poses

struct PoseCase {
    const char* state;
    float time;
    float minSwing, maxSwing;  // WeaponArm degrees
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
        const PoseOffsets b = ModelPose::Evaluate(state, 2.3f);
        EXPECT_NEAR(a.bob, b.bob, 1e-4f) << state;
        EXPECT_NEAR(a.swing, b.swing, 1e-3f) << state;
    }
    EXPECT_GT(ModelPose::Evaluate("Move", 0.25f).bob, ModelPose::Evaluate("Idle", 0.25f).bob)
        << "moving bobs more than standing";
}

TEST(ModelPoseTest, ApplyPosesTheRigAndLeavesTheGameplayTransformAlone) {
    Engine engine;
    GameObject* hero = ModelLibrary::Build(engine.scene(), "Hero", {3, 0, 4});
    GameObject* rig = hero->Find("Rig");
    GameObject* arm = hero->Find("Rig/WeaponArm");
    const Quat armRest = arm->localRotation();
    auto* pose = hero->GetComponent<ModelPose>();

    pose->Set("Attack", ModelPose::kAttackHitTime);
    pose->Apply();
    EXPECT_EQ(hero->position(), Vec3(3, 0, 4));
    EXPECT_GT(glm::angle(arm->localRotation() * glm::inverse(armRest)), glm::radians(20.0f));

    pose->Set("Death", 1.0f);
    pose->Apply();
    EXPECT_NEAR(glm::dot(rig->up(), kUp), 0.0f, 1e-3f) << "a dead figure lies on its side";
    EXPECT_EQ(hero->rotation(), IdentityQuat());

    pose->Set("Attack", 0.0f);
    pose->Apply();
    EXPECT_NEAR(glm::dot(rig->up(), kUp), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::angle(arm->localRotation() * glm::inverse(armRest)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace vm
