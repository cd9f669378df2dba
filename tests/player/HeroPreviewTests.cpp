// The equipment screen's hero preview as the main scene builds it: hidden and far away until
// shown, drawn only into its own texture, its parts following the equipment, cheering on an
// upgrade.
#include "../economy/GameDataFixture.h"
#include "art/ModelView.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/camera/Camera.h"
#include "platform/render/ModelPose.h"
#include "platform/render/RenderSystem.h"
#include "player/HeroPreview.h"
#include "player/HeroPreviewBuilder.h"
#include "progression/InventoryData.h"

#include <functional>

namespace vm {
namespace {

// Builds the preview without calling BuildHero(), so the preview has to work from the inventory
// data alone. The NullRenderer counts renders into textures, which lets the tests tell drawing
// into the preview's texture from drawing to the screen.
class HeroPreviewTest : public GameDataFixture {
  protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        engine.AddSystem<AnimationSystem>();
        render = &engine.AddSystem<RenderSystem>(renderer);
        if (!AnimatorControllerLibrary::Global().Find("hero")) {
            ASSERT_TRUE(AnimatorControllerLibrary::Global().LoadDirectory(VM_CONTENT_DIR "/anim"));
        }
        preview = &BuildHeroPreview(engine.scene());
    }
    void Frames(int n) { engine.RunFrames(n, 1.0 / 60.0); }
    // The animator's object is what gets shown and hidden; the preview's root is a separate object
    // above it.
    GameObject& Hero() const { return preview->animator->gameObject(); }
    GameObject& CameraObject() const { return *preview->cameraPreview; }

    NullRenderer renderer;
    RenderSystem* render = nullptr;
    HeroPreview* preview = nullptr;
};

TEST_F(HeroPreviewTest, ItIsBuiltHiddenFarFromTheDungeonAndWhollyOnThePreviewLayer) {
    EXPECT_EQ(HeroPreview::Instance(), preview);
    EXPECT_FALSE(Hero().activeInHierarchy());
    EXPECT_FALSE(CameraObject().activeInHierarchy());
    // The distance is measured from the world origin.
    EXPECT_GT(glm::length(preview->gameObject().position()), 500.0f);
    int objects = 0;
    // A std::function is used because a plain lambda cannot call itself by name. The walk follows
    // child links, not active objects, so the hidden hero's parts are checked too. A part left on
    // another layer would be missing from the preview, whose camera draws this one layer.
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        ++objects;
        EXPECT_EQ(o.layer(), kPreviewLayer) << o.name();
        for (const GameObject* child : o.children()) walk(*child);
    };
    walk(preview->gameObject());
    EXPECT_GT(objects, 10) << "the model's parts included";

    const Camera* camera = CameraObject().GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->isMainCamera);
    EXPECT_EQ(camera->cullingMask, LayerBit(kPreviewLayer));
    ASSERT_NE(preview->texture(), nullptr);
    // Both must be the same texture object: the one the camera fills is the one the preview hands
    // out.
    EXPECT_EQ(preview->texture(), camera->targetTexture);
    EXPECT_EQ(preview->texture()->width, hero_preview::kTextureWidth);
    EXPECT_EQ(preview->texture()->height, hero_preview::kTextureHeight);

    Frames(3);
    EXPECT_EQ(renderer.textureRenders(), 0) << "hidden, it costs nothing";
}

TEST_F(HeroPreviewTest, ShownItIsDrawnIntoItsTextureEveryFrameAndNeverOntoTheScreen) {
    preview->ActivePreview();
    EXPECT_TRUE(Hero().activeInHierarchy());
    EXPECT_TRUE(CameraObject().activeInHierarchy());
    // The preview camera is active by now, so a null main camera shows that being active does not
    // make it the main one.
    EXPECT_EQ(Camera::Main(), nullptr) << "the preview camera is not the main one";
    Frames(2);
    // One texture render per frame: two frames, two renders.
    EXPECT_EQ(renderer.textureRenders(), 2);
    EXPECT_GT(render->textureStats().instances, 10);
    // lastFrame() holds what went to the screen. The shadows are checked separately, as a shadow
    // without its model would also be a leak into the main view.
    EXPECT_TRUE(render->lastFrame().instances.empty());
    EXPECT_TRUE(render->lastFrame().shadows.empty());

    preview->DisactivePreview();
    EXPECT_FALSE(Hero().activeInHierarchy());
    EXPECT_FALSE(CameraObject().activeInHierarchy());
    Frames(2);
    // The count still stands at the two renders from before the preview was hidden, so the two
    // frames since then added none.
    EXPECT_EQ(renderer.textureRenders(), 2);
}

TEST_F(HeroPreviewTest, ShowingItPutsOnThePartsOfTheEquipment) {
    // Stand-in parts: the model's own come with the hero model.
    auto part = [&](const char* name) { return engine.scene().CreateObject(name, &Hero()); };
    const auto boots = ItemInventoryType::Boots, armor = ItemInventoryType::Armor,
               sword = ItemInventoryType::Sword;
    // The same two names serve each slot, which is fine because the maps hold pointers and nothing
    // here is looked up by name.
    for (auto type : {boots, armor, sword}) {
        preview->inventoryPlayerEquip[type] = part("equipped");
        preview->inventoryPlayerUnequip[type] = part("plain");
    }
    // Equipped while the preview is still hidden, so showing it has to bring the parts up to date.
    center->inventoryData->EquipItem(sword);
    preview->ActivePreview();
    EXPECT_TRUE(preview->inventoryPlayerEquip[sword]->activeSelf());
    EXPECT_FALSE(preview->inventoryPlayerUnequip[sword]->activeSelf());
    // The slots that were not equipped must show the plain part, not merely hide the other one.
    for (auto type : {boots, armor}) {
        EXPECT_FALSE(preview->inventoryPlayerEquip[type]->activeSelf());
        EXPECT_TRUE(preview->inventoryPlayerUnequip[type]->activeSelf());
    }
}

TEST_F(HeroPreviewTest, AnUpgradeCheersOnceAndReturnsToIdle) {
    preview->ActivePreview();
    Frames(2);
    const ModelView* view = Hero().GetComponent<ModelView>();
    ASSERT_NE(view, nullptr);
    const ModelPose* pose = view->built->GetComponent<ModelPose>();
    ASSERT_NE(pose, nullptr);
    preview->UpgradeHero();
    // 15 frames are a quarter of a second, which falls within the cheer.
    Frames(15);
    EXPECT_EQ(preview->animator->currentStateName(), "Upgrade");
    // The animator's state must also reach the pose, since the model's swing is worked out from
    // the pose's state and time.
    EXPECT_EQ(pose->state, "Upgrade");
    // Evaluate() is called with the values the pose holds right now, so the check follows the
    // clip's real progress, not an assumed moment.
    EXPECT_LT(ModelPose::Evaluate(pose->state, pose->normalizedTime).swing, -45.0f)
        << "the sword is up";
    Frames(60);
    // 75 frames, or 1.25 s, after the upgrade the animator is back in Idle without a further call.
    EXPECT_EQ(preview->animator->currentStateName(), "Idle");
}

}  // namespace
}  // namespace vm
