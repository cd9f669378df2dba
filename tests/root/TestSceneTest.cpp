// The sandbox scenes of the app's --scene flag: the busy level batches into a few instanced
// calls, and the furnished room renders a lit picture through a real GL context.
#include "root/TestScene.h"

#include "platform/render/GlFixture.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"

#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace vm {
namespace {

class TestSceneTest : public ::testing::Test {
  protected:
    Engine engine;
    NullRenderer renderer;
};

TEST_F(TestSceneTest, ABusyLevelDrawsInAFewInstancedCalls) {
    const FixedCamera camera = BuildBusyLevel(engine.scene());
    RenderSystem& render = engine.AddSystem<RenderSystem>(renderer);
    render.SetCameraSource(&camera);
    engine.RunFrames(1);
    const DrawStats& stats = renderer.stats();
    EXPECT_LE(stats.drawCalls, 300);
    EXPECT_LE(stats.drawCalls, int(MeshLibrary::Shared().Count()) * 2 + 2);
    EXPECT_GT(stats.instances, 1000) << "the level should be busy";
}

using TestSceneScreenshot = test::GlScreenshotTest;

TEST_F(TestSceneScreenshot, TheTestSceneRendersALitNonBlankPictureAndSavesIt) {
    RenderTestScene scene(engine->scene());
    render->SetCameraSource(&scene.camera());
    render->AddEffectsFeed(scene);
    Frame();
    const PixelImage image = Frame();
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 360);
    EXPECT_GT(CountDistinctColours(image), 200) << "flat lighting of many parts gives many shades";

    // The middle of the room is floor and figures, not the clear colour.
    const std::size_t centre =
        (std::size_t(image.height / 2) * std::size_t(image.width) + std::size_t(image.width / 2)) *
        4;
    const Vec4 clear = render->lastFrame().clearColour;
    EXPECT_NE(image.rgba[centre], uint8_t(clear.x * 255.0f + 0.5f));

    // The GPU issued exactly the calls the frame accounts for, well under the budget.
    EXPECT_EQ(renderer->stats().drawCalls, CountDraws(render->lastFrame()).drawCalls);
    EXPECT_LE(renderer->stats().drawCalls, 300);

    const std::string path =
        (std::filesystem::temp_directory_path() / "vm_render_test_scene.png").string();
    ASSERT_TRUE(WritePng(path, image));
    int w = 0, h = 0, channels = 0;
    unsigned char* loaded = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    // Top row first: the first pixel of the file is the top-left of the frame.
    EXPECT_EQ(std::vector<uint8_t>(loaded, loaded + 4),
              std::vector<uint8_t>(image.rgba.begin(), image.rgba.begin() + 4));
    stbi_image_free(loaded);
}

}  // namespace
}  // namespace vm
