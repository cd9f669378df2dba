// Renders through a real GL context: the offscreen SDL driver needs no X server; a display
// (for example under xvfb-run) is the fallback. Skips only when neither gives a context.
#include "platform/render/DesktopWindow.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/render/TestScene.h"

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

class GlScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        for (const char* driver : {"offscreen", ""}) {
            WindowOptions options;
            options.width = 640;
            options.height = 360;
            options.hidden = true;
            options.vsync = false;
            options.videoDriver = driver;
            window = DesktopWindow::Open(options, &why);
            if (window) break;
        }
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 context, offscreen or on a display: " << why;
        renderer = std::make_unique<GlRenderer>();
        ASSERT_TRUE(renderer->ok());
        engine = std::make_unique<Engine>();
        render = &engine->AddSystem<RenderSystem>(*renderer);
        render->SetViewport(window->DrawableViewport());
    }
    void TearDown() override {
        engine.reset();
        renderer.reset();
        window.reset();
    }
    PixelImage Frame() {
        engine->RunFrames(1);
        const Viewport vp = window->DrawableViewport();
        PixelImage image = ReadFramebuffer(vp.width, vp.height);
        window->Swap();
        return image;
    }

    std::unique_ptr<DesktopWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<Engine> engine;
    RenderSystem* render = nullptr;
};

TEST_F(GlScreenshotTest, TheTestSceneRendersALitNonBlankPictureAndSavesIt) {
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

TEST_F(GlScreenshotTest, AnEmptySceneIsOneColourSoTheBlankCheckCatchesIt) {
    const PixelImage image = Frame();
    EXPECT_EQ(CountDistinctColours(image), 1);
}

TEST_F(GlScreenshotTest, OverlayPassesDrawLastWithTheFramesCameraAndViewport) {
    struct Probe : IOverlayPass {
        int calls = 0;
        Mat4 view{0.0f};
        Viewport viewport;
        void Draw(const Mat4& v, const Mat4&, const Viewport& vp) override {
            ++calls;
            view = v;
            viewport = vp;
        }
    } probe;
    FixedCamera camera;
    camera.target = {3, 0, 3};
    render->SetCameraSource(&camera);
    render->AddOverlayPass(probe);
    Frame();
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.view, camera.Camera(render->viewport().Aspect()).view);
    EXPECT_EQ(probe.viewport.width, window->DrawableViewport().width);
    render->RemoveOverlayPass(probe);
    Frame();
    EXPECT_EQ(probe.calls, 1);
}

TEST(ScreenshotFiles, AnEmptyImageOrAnUnwritablePathIsAnErrorNotACrash) {
    EXPECT_FALSE(WritePng("/tmp/vm_never.png", PixelImage{}));
    PixelImage one{1, 1, {10, 20, 30, 255}};
    EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", one));
}

}  // namespace
}  // namespace vm
