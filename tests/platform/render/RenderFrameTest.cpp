/*
 * Checks how a scene is turned into a RenderFrame and what the render step does with it, using a
 * NullRenderer that keeps counts, so no GL context is needed. Some tests run SceneCollector
 * directly and inspect the lists it fills; others add a RenderSystem, run engine frames and read
 * the counters. Instances sit in one list that opaque and transparent batches point into by first
 * and count, so a batch's contents are looked up through those. Objects are mostly recognised by
 * position, which is column 3 of the model matrix.
 */
#include "TestFigure.h"
#include "platform/camera/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPose.h"
#include "platform/render/RenderSystem.h"

#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

class RenderFrameTest : public ::testing::Test {
  protected:
    Engine engine;
    NullRenderer renderer;
    // Taken from the shared library, so boxes made by separate Cube calls refer to one mesh and
    // can land in one batch.
    const StandardMeshes& meshes = MeshLibrary::Shared().standard();

    GameObject* Cube(const Vec3& p, const Vec4& colour = Vec4(1)) {
        GameObject* o = engine.scene().CreateObject("Cube");
        o->SetPosition(p);
        o->AddComponent<MeshRenderer>(meshes.box, colour);
        return o;
    }
    // Gathers the scene with a default-made camera, which does not cull to its view. The mask is
    // then the only thing about the camera that decides what is left out.
    RenderFrame Collect(LayerMask mask = kAllLayers) {
        RenderFrame frame;
        frame.camera.cullingMask = mask;
        SceneCollector collector;
        collector.Collect(engine.scene(), frame);
        return frame;
    }
    // A camera drawing `mask` into a texture of `width` x `height`.
    Camera& TextureCamera(LayerMask mask, int width = 64, int height = 96) {
        GameObject* o = engine.scene().CreateObject("TextureCamera");
        o->SetPosition({0, 1, -5});
        auto& camera = o->AddComponent<Camera>();
        camera.isMainCamera = false;
        camera.cullingMask = mask;
        // The camera holds the only reference to the texture, so tests reach it through
        // camera.targetTexture.
        camera.targetTexture = std::make_shared<RenderTexture>();
        camera.targetTexture->width = width;
        camera.targetTexture->height = height;
        return camera;
    }
};

TEST_F(RenderFrameTest, OnlyObjectsOnTheCamerasLayersAreGathered) {
    Cube({0, 0, 0});
    GameObject* shown = Cube({1, 0, 0});
    shown->SetLayer(5);
    shown->AddComponent<BlobShadow>();
    // The first cube stays on the default layer, so the mask for layer 5 and its complement must
    // split the two cubes with no overlap.
    const RenderFrame onlyFive = Collect(LayerBit(5));
    ASSERT_EQ(onlyFive.instances.size(), 1u);
    EXPECT_EQ(onlyFive.instances[0].model[3], Vec4(1, 0, 0, 1));
    EXPECT_EQ(onlyFive.shadows.size(), 1u);
    const RenderFrame allButFive = Collect(kAllLayers & ~LayerBit(5));
    ASSERT_EQ(allButFive.instances.size(), 1u);
    EXPECT_EQ(allButFive.instances[0].model[3], Vec4(0, 0, 0, 1));
    EXPECT_TRUE(allButFive.shadows.empty()) << "the shadow goes with its object's layer";
    // An empty mask matches no layer at all.
    EXPECT_TRUE(Collect(0).instances.empty());
}

TEST_F(RenderFrameTest, WhatACameraCannotSeeIsLeftOutAndCounted) {
    FixedCamera view;  // looks down at the origin from 14 m
    view.target = Vec3(0.0f);
    Cube({0, 0, 0})->AddComponent<BlobShadow>();
    Cube({0, 0, 60})->AddComponent<BlobShadow>();  // far beyond the top of the screen
    GameObject* big = Cube({0, 0, 60});            // a wall that reaches back into view
    // Its centre is exactly where the culled cube stands, so a test of centres alone would drop
    // it. The scaled bounds have to decide.
    big->SetLocalScale({1, 1, 100});
    Cube({0, 0, -30});  // behind the camera

    RenderFrame frame;
    frame.camera = view.Camera(16.0f / 9.0f);
    SceneCollector collector;
    collector.Collect(engine.scene(), frame);
    ASSERT_EQ(frame.instances.size(), 2u);
    EXPECT_EQ(frame.instances[0].model[3], Vec4(0, 0, 0, 1));
    EXPECT_EQ(frame.instances[1].model[3], Vec4(0, 0, 60, 1));
    EXPECT_EQ(frame.shadows.size(), 1u);
    // Shadows are culled and counted on their own: the far cube, its shadow and the cube behind
    // the camera make 3. With the 2 instances and 1 shadow kept, that accounts for all 4 cubes and
    // 2 shadows.
    EXPECT_EQ(frame.culled, 3u);

    // Clearing the reused frame makes the next counts come from the second pass alone.
    frame.Clear();
    frame.camera.cullToView = false;  // a default-made camera draws everything
    collector.Collect(engine.scene(), frame);
    EXPECT_EQ(frame.instances.size(), 4u);
    EXPECT_EQ(frame.culled, 0u);
}

TEST_F(RenderFrameTest, TheScreenNeverDrawsThePreviewLayerWhateverItsCameraAsksFor) {
    Cube({0, 0, 0});
    Cube({1, 0, 0})->SetLayerRecursively(kPreviewLayer);
    FixedCamera everything;  // asks for all layers
    RenderSystem& render = engine.AddSystem<RenderSystem>(renderer);
    // The source does not hold the preview layer back, so RenderSystem has to take it out of the
    // mask itself.
    render.SetCameraSource(&everything);
    engine.RunFrames(1);
    ASSERT_EQ(render.lastFrame().instances.size(), 1u);
    EXPECT_EQ(render.lastFrame().instances[0].model[3], Vec4(0, 0, 0, 1));
}

TEST_F(RenderFrameTest, ATextureCameraDrawsItsLayersIntoItsTextureEachFrameWhileActive) {
    Cube({0, 0, 0});
    Cube({1, 0, 0})->SetLayer(kPreviewLayer);
    Cube({2, 0, 0})->SetLayer(kPreviewLayer);
    Camera& camera = TextureCamera(LayerBit(kPreviewLayer));
    RenderSystem& render = engine.AddSystem<RenderSystem>(renderer);
    // textureRenders() is a running total, one per frame here, while textureViews() and
    // textureStats() describe the latest frame alone. Two frames therefore give 2, 1 and 2
    // instances.
    engine.RunFrames(2);
    EXPECT_EQ(renderer.textureRenders(), 2);
    EXPECT_EQ(render.textureViews(), 1);
    EXPECT_EQ(render.textureStats().instances, 2) << "the two preview cubes, not the other";
    EXPECT_EQ(renderer.stats().instances, 1) << "the screen's figures are its own view's";

    camera.gameObject().SetActive(false);
    engine.RunFrames(1);
    // The total standing still at 2 is the proof that the inactive camera was skipped.
    EXPECT_EQ(renderer.textureRenders(), 2);
    EXPECT_EQ(render.textureViews(), 0);
    EXPECT_EQ(render.textureStats().drawCalls, 0);
    // The object is switched on again before the component is switched off, so each step has a
    // single reason for not drawing.
    camera.gameObject().SetActive(true);
    camera.SetEnabled(false);
    engine.RunFrames(1);
    EXPECT_EQ(renderer.textureRenders(), 2) << "a disabled camera draws nothing either";
    camera.SetEnabled(true);
    camera.targetTexture->width = 0;
    engine.RunFrames(1);
    EXPECT_EQ(renderer.textureRenders(), 2) << "nor one with an empty texture";
    camera.targetTexture->width = 64;
    engine.RunFrames(1);
    EXPECT_EQ(renderer.textureRenders(), 3);
    // Destruction is queued, and the total must not rise even in the frame that carries it out.
    engine.scene().Destroy(&camera.gameObject());
    engine.RunFrames(2);
    EXPECT_EQ(renderer.textureRenders(), 3);
}

TEST_F(RenderFrameTest, ATextureViewIsSeenThroughItsOwnCameraAtTheTexturesAspect) {
    struct Probe : Renderer {
        std::string_view Name() const override { return "probe"; }
        void Render(const RenderFrame&, std::span<IOverlayPass* const>) override {}
        DrawStats RenderToTexture(const RenderFrame& frame,
                                  const std::shared_ptr<RenderTexture>&) override {
            // Keeps a copy, because the frame is passed by reference and is examined after the
            // call has returned.
            seen = frame;
            return {};
        }
        RenderFrame seen;
    } probe;
    // 50 x 100 gives an aspect of 0.5. The camera's viewport size and the screen's are both 16:9,
    // about 1.78, so using either by mistake would show in the projection.
    Camera& camera = TextureCamera(LayerBit(kPreviewLayer), 50, 100);
    camera.viewportSize = {1920, 1080};  // the texture's size counts, not the viewport's
    RenderSystem& render = engine.AddSystem<RenderSystem>(probe);
    render.SetViewport({0, 0, 1280, 720});
    engine.RunFrames(1);
    EXPECT_EQ(probe.seen.camera.view, camera.ViewMatrix());
    EXPECT_EQ(probe.seen.camera.projection, camera.ProjectionMatrix(0.5f));
    EXPECT_EQ(probe.seen.camera.cullingMask, LayerBit(kPreviewLayer));
    EXPECT_EQ(probe.seen.viewport.width, 50);
    EXPECT_EQ(probe.seen.viewport.height, 100);
    EXPECT_EQ(probe.seen.clearColour, Vec4(0.0f)) << "transparent around what it shows";
}

TEST_F(RenderFrameTest, InstancesOfOneMeshShareOneBatchWhateverTheirColours) {
    Cube({0, 0, 0}, {1, 0, 0, 1});
    Cube({1, 0, 0}, {0, 1, 0, 1});
    GameObject* ball = engine.scene().CreateObject("Ball");
    ball->AddComponent<MeshRenderer>(meshes.sphere, Vec4(1));
    const RenderFrame frame = Collect();
    ASSERT_EQ(frame.opaque.size(), 2u);
    ASSERT_EQ(frame.instances.size(), 3u);
    // The order of opaque batches is not part of the contract, so the box batch is found by its
    // mesh.
    const MeshBatch& boxes = frame.opaque[0].mesh == meshes.box ? frame.opaque[0] : frame.opaque[1];
    EXPECT_EQ(boxes.count, 2u);
    EXPECT_EQ(frame.instances[boxes.first].colour, Vec4(1, 0, 0, 1));
    // This is the second cube's position, (1, 0, 0), and not the first cube's red, although the
    // numbers are the same.
    EXPECT_EQ(frame.instances[boxes.first + 1].model[3], Vec4(1, 0, 0, 1));
}

TEST_F(RenderFrameTest, TranslucentColoursGoToTheirOwnBatchesAfterTheOpaqueOnes) {
    Cube({0, 0, 0});
    // An alpha below 1 is what sends an instance to the transparent batches.
    Cube({1, 0, 0}, {1, 1, 1, 0.5f});
    const RenderFrame frame = Collect();
    ASSERT_EQ(frame.opaque.size(), 1u);
    ASSERT_EQ(frame.transparent.size(), 1u);
    EXPECT_FLOAT_EQ(frame.instances[frame.transparent[0].first].colour.w, 0.5f);
}

TEST_F(RenderFrameTest, TranslucentInstancesAreDrawnFarthestFromTheEyeFirst) {
    // Near box, far box, a ball between them: three batches, back to front.
    Cube({0, 0, 2}, {1, 0, 0, 0.5f});
    // Both boxes use the same mesh but must not be merged: the ball lies between them in depth,
    // and one batch could not be drawn both before and after it.
    Cube({0, 0, 9}, {0, 1, 0, 0.5f});
    GameObject* ball = engine.scene().CreateObject("Ball");
    ball->SetPosition({0, 0, 5});
    ball->AddComponent<MeshRenderer>(meshes.sphere, Vec4(0, 0, 1, 0.4f));
    RenderFrame frame;
    frame.camera.position = {0, 0, 0};
    SceneCollector().Collect(engine.scene(), frame);
    ASSERT_EQ(frame.transparent.size(), 3u);
    // Distances from the eye at the origin equal the z values, so the order is far box, ball, near
    // box.
    const float z[3] = {9.0f, 5.0f, 2.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(frame.transparent[i].count, 1u);
        EXPECT_FLOAT_EQ(frame.instances[frame.transparent[i].first].model[3].z, z[i]);
    }
    EXPECT_EQ(frame.transparent[1].mesh, meshes.sphere);

    // Seen from the other side the order turns round.
    frame.Clear();
    // From z = 20 the distances are 18 for the box at 2, 15 for the ball and 11 for the box at 9,
    // so the box at 2 now comes first.
    frame.camera.position = {0, 0, 20};
    SceneCollector().Collect(engine.scene(), frame);
    ASSERT_EQ(frame.transparent.size(), 3u);
    EXPECT_FLOAT_EQ(frame.instances[frame.transparent[0].first].model[3].z, 2.0f);
}

TEST_F(RenderFrameTest, InactiveDisabledAndDestroyedObjectsAreNotDrawn) {
    GameObject* hidden = Cube({0, 0, 0});
    GameObject* disabled = Cube({1, 0, 0});
    GameObject* doomed = Cube({2, 0, 0});
    Cube({3, 0, 0});
    hidden->SetActive(false);
    disabled->GetComponent<MeshRenderer>()->SetEnabled(false);
    engine.scene().Destroy(doomed);
    // Collected before any frame has run, so the destroyed object is still waiting for release and
    // has to be skipped by its state.
    EXPECT_EQ(Collect().instances.size(), 1u) << "queued for destruction counts as gone";
    engine.RunFrames(1);
    EXPECT_EQ(Collect().instances.size(), 1u);
    // Only the hidden cube returns. The disabled one stays out and the destroyed one is gone,
    // which makes 2 with the cube at x = 3.
    hidden->SetActive(true);
    EXPECT_EQ(Collect().instances.size(), 2u);
}

TEST_F(RenderFrameTest, ObjectsOfAnotherSceneAreIgnored) {
    Cube({0, 0, 0});
    Scene other;
    // Active, enabled and on the default layer, so nothing but belonging to another scene can keep
    // it out.
    other.CreateObject("Elsewhere")->AddComponent<MeshRenderer>(meshes.box, Vec4(1));
    EXPECT_EQ(Collect().instances.size(), 1u);
}

TEST_F(RenderFrameTest, TheRenderStepPosesTheScenesActiveModelsOnly) {
    Scene other;
    GameObject* shown = test::BuildTestFigure(engine.scene());
    GameObject* hidden = test::BuildTestFigure(engine.scene());
    GameObject* elsewhere = test::BuildTestFigure(other);
    GameObject* gone = test::BuildTestFigure(engine.scene());
    std::vector<GameObject*> rigs;
    for (GameObject* figure : {shown, hidden, elsewhere, gone}) {
        figure->GetComponent<ModelPose>()->Set("Death", 1.0f);
        // Rigs are remembered in the order shown, hidden, elsewhere, gone, and that order gives
        // the indices used with lying() below.
        rigs.push_back(figure->Find("Rig"));
        ASSERT_NE(rigs.back(), nullptr);
    }
    hidden->SetActive(false);
    engine.scene().Destroy(gone);
    RenderSystem& render = engine.AddSystem<RenderSystem>(renderer);

    // Prepare is called directly, before any frame has run, so the destroyed figure still exists
    // and its rig can be examined.
    render.Prepare(engine.scene());
    // Upright gives a dot product near 1 and lying down near 0, so 0.5 separates them at a tilt of
    // 60 degrees.
    auto lying = [&](int figure) { return glm::dot(rigs[figure]->up(), kUp) < 0.5f; };
    EXPECT_TRUE(lying(0));
    EXPECT_FALSE(lying(1)) << "an inactive model keeps its pose";
    EXPECT_FALSE(lying(2)) << "another scene's model is not this scene's to pose";
    EXPECT_FALSE(lying(3)) << "a model being destroyed is not posed";

    engine.RunFrames(1);  // `gone` is released: its pose must not be reached again
    render.Prepare(engine.scene());
    // Only index 0 is looked at from here on, as the rig pointer of the released figure no longer
    // points to a live object.
    EXPECT_TRUE(lying(0));
}

TEST_F(RenderFrameTest, BlobShadowsLieOnTheFloorAndFadeWithHeight) {
    GameObject* low = engine.scene().CreateObject("Low");
    low->SetPosition({2, 0, 3});
    // Radius-like size first, then the opacity, which an object standing on the floor keeps in
    // full: 0.4 comes back unchanged.
    low->AddComponent<BlobShadow>(0.5f, 0.4f);
    GameObject* high = engine.scene().CreateObject("High");
    high->SetPosition({0, 1.5f, 0});
    high->AddComponent<BlobShadow>(0.5f, 0.4f);
    const RenderFrame frame = Collect();
    ASSERT_EQ(frame.shadows.size(), 2u);
    const Vec4 p = frame.shadows[0].model[3];
    EXPECT_FLOAT_EQ(p.x, 2.0f);
    // The tolerance leaves room for a small lift above the floor.
    EXPECT_NEAR(p.y, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(p.z, 3.0f);
    EXPECT_FLOAT_EQ(frame.shadows[0].colour.w, 0.4f);
    EXPECT_LT(frame.shadows[1].colour.w, 0.4f);
    // Without rotation, model[0][0] is the scale along x, so the shadow of the higher object is
    // smaller as well as fainter.
    EXPECT_LT(frame.shadows[1].model[0][0], frame.shadows[0].model[0][0]);
}

TEST_F(RenderFrameTest, EffectsFeedsAndTheirDrawAreCounted) {
    struct Sparks : IEffectsFeed {
        void Collect(EffectsFrame& frame, const RenderCamera&) override {
            frame.particles.Add({0, 1, 0}, {0.2f, 0.2f}, Vec4(1));
            frame.lines.Add({0, 0, 0}, {1, 0, 0}, Vec4(1), 0.1f);
        }
    } sparks;
    RenderSystem& render = engine.AddSystem<RenderSystem>(renderer);
    render.AddEffectsFeed(sparks);
    engine.RunFrames(1);
    EXPECT_EQ(render.lastFrame().effects.particles.Count(), 1u);
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    // One particle and one line segment come to 4 triangles, as two quads would, and share a
    // single draw call.
    EXPECT_EQ(renderer.stats().triangles, 4);
    // The feed is a local object added by reference, so it is taken out before it goes away. The
    // next frame then has nothing to draw.
    render.RemoveEffectsFeed(sparks);
    engine.RunFrames(1);
    EXPECT_EQ(renderer.stats().drawCalls, 0);
}

TEST(EffectsLists, MismatchedArraysCountOnlyCompleteEntries) {
    ParticleList particles;
    particles.positions = {Vec3(0), Vec3(1)};
    particles.sizes = {Vec2(1)};
    particles.colours = {Vec4(1), Vec4(1), Vec4(1)};
    // The shortest array decides: 2 positions, 1 size and 3 colours make 1 complete particle.
    EXPECT_EQ(particles.Count(), 1u);
    LineList lines;
    lines.points = {Vec3(0), Vec3(1), Vec3(2)};  // an odd point has no partner
    lines.colours = {Vec4(1), Vec4(1)};
    lines.widths = {0.1f, 0.1f};
    // Points count in pairs, so 3 points make 1 line although there are colours and widths for 2.
    EXPECT_EQ(lines.Count(), 1u);
}

TEST(FixedCameraTest, LooksDownAtItsTargetWithPlusXOnTheRight) {
    FixedCamera camera;
    camera.target = {1, 0, 2};
    const RenderCamera c = camera.Camera(16.0f / 9.0f);
    const Mat4 viewProj = c.projection * c.view;
    // Projects a world point and divides by w, which puts the centre of the screen at (0, 0) with
    // x to the right and y up. The signs below can then be read as screen directions.
    auto ndc = [&](const Vec3& p) {
        const Vec4 clip = viewProj * Vec4(p, 1);
        return Vec3(clip) / clip.w;
    };
    EXPECT_NEAR(ndc(camera.target).x, 0.0f, 1e-4f);
    EXPECT_NEAR(ndc(camera.target).y, 0.0f, 1e-4f);
    EXPECT_GT(ndc(camera.target + kRight).x, 0.0f);
    EXPECT_GT(ndc(camera.target + kForward).y, 0.0f) << "forward is up the screen";
    EXPECT_GT(c.position.y, camera.target.y);
}

}  // namespace
}  // namespace vm
