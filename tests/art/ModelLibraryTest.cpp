// The game's models: every one builds, the characters on the rig the renderer poses.
#include "art/ModelLibrary.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPose.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vm {
namespace {

// Hero and OrcBoss are matched whole and Enemy as a prefix, so a new model named, say, EnemyMage
// falls under the rig checks below without a change here. OrcBoss needs its own clause because its
// name does not start with Enemy.
bool IsCharacter(std::string_view name) {
    return name == "Hero" || name.starts_with("Enemy") || name == "OrcBoss";
}

TEST(ModelLibraryTest, EveryModelBuildsATreeOfValidMeshes) {
    Engine engine;
    for (std::string_view name : ModelLibrary::Names()) {
        SCOPED_TRACE(std::string(name));
        // The position is off the origin on purpose: a build that ignored the argument would leave
        // the model somewhere else and fail the position check.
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
    // The reverse of the test above, which walks whatever Names() returns and so would still pass
    // if a model dropped out of the list. This one pins names that must stay in it.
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
        // The slot is a path prefix: "Rig/Boots" gives "Rig/BootsPlain" and "Rig/BootsEquipped",
        // so both variants hang side by side under the same parent.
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
    // Empties the capture buffer, so the single problem counted below can come from this build
    // alone.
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
    // Measured rather than taken as zero, so renderers that already exist do not upset the
    // comparison.
    const std::size_t before = MeshRenderer::All().size();
    GameObject* hero = ModelLibrary::Build(engine.scene(), "Hero");
    EXPECT_GT(MeshRenderer::All().size(), before);
    engine.scene().Destroy(hero);
    // The count is read after one frame has run, which leaves the engine that frame to carry out
    // the destruction.
    engine.RunFrames(1);
    EXPECT_EQ(MeshRenderer::All().size(), before);
}

}  // namespace
}  // namespace vm
