// Renders through a real GL context: the offscreen SDL driver needs no X server; a display
// (for example under xvfb-run) is the fallback. Skips only when neither gives a context.
#include "platform/camera/Camera.h"
#include "platform/gl/GlHeaders.h"
#include "platform/render/DesktopWindow.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/render/TestScene.h"

#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The RGBA texels of a GL texture, row 0 at the bottom.
std::vector<uint8_t> ReadTexture(uint32_t texture, int width, int height) {
    std::vector<uint8_t> texels(std::size_t(width) * std::size_t(height) * 4);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return texels;
}

TEST_F(GlScreenshotTest, ATextureViewDrawsTheHeroIntoItsTextureAndNothingOfItOntoTheScreen) {
    const Vec3 spot{40, 0, 40};
    GameObject* hero = ModelLibrary::Build(engine->scene(), "Hero", spot);
    ASSERT_NE(hero, nullptr);
    hero->SetEulerAngles({0, 180, 0});
    hero->SetLayerRecursively(kPreviewLayer);
    GameObject* eye = engine->scene().CreateObject("PreviewCamera");
    // Level with a point above the head: the hero fills the lower part of the picture only.
    eye->SetPosition(spot + Vec3(0, 1.3f, -4.5f));
    eye->LookAt(spot + Vec3(0, 1.3f, 0));
    auto& camera = eye->AddComponent<Camera>();
    camera.isMainCamera = false;
    camera.fieldOfView = 30;
    camera.cullingMask = LayerBit(kPreviewLayer);
    auto texture = std::make_shared<RenderTexture>();
    texture->width = 64;
    texture->height = 96;
    camera.targetTexture = texture;
    FixedCamera screen;  // looks straight at the hero too
    screen.target = spot;
    render->SetCameraSource(&screen);

    const PixelImage image = Frame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(CountDistinctColours(image), 1) << "the screen shows only its clear colour";
    EXPECT_EQ(renderer->stats().drawCalls, 0);
    EXPECT_GT(render->textureStats().drawCalls, 0);
    GLint framebuffer = -1, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(framebuffer, 0) << "the screen's framebuffer is bound again";
    EXPECT_EQ(viewport[2], window->DrawableViewport().width);

    ASSERT_NE(texture->nativeHandle, 0u);
    const std::vector<uint8_t> texels = ReadTexture(texture->nativeHandle, 64, 96);
    auto alphaAt = [&](int x, int y) {
        return texels[(std::size_t(y) * 64 + std::size_t(x)) * 4 + 3];
    };
    EXPECT_EQ(alphaAt(0, 0), 0) << "transparent around the hero";
    EXPECT_EQ(alphaAt(63, 95), 0);
    // Upright (row 0 is the bottom): the body fills the lower third, nothing the upper third;
    // and lit, not black.
    int upper = 0, lower = 0, brightest = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 64; ++x) {
            if (alphaAt(x, y) != 255) continue;
            if (y >= 64) ++upper;
            if (y < 32) ++lower;
            const std::size_t i = (std::size_t(y) * 64 + std::size_t(x)) * 4;
            brightest =
                std::max({brightest, int(texels[i]), int(texels[i + 1]), int(texels[i + 2])});
        }
    EXPECT_EQ(upper, 0);
    EXPECT_GT(lower, 200);
    EXPECT_GT(brightest, 120);
}

TEST_F(GlScreenshotTest, ATextureKeepsItsNameWhenResizedAndIsFreedOnceNothingHoldsIt) {
    auto& camera = engine->scene().CreateObject("PreviewCamera")->AddComponent<Camera>();
    camera.isMainCamera = false;
    camera.targetTexture = std::make_shared<RenderTexture>();
    camera.targetTexture->width = 32;
    camera.targetTexture->height = 32;
    Frame();
    const uint32_t name = camera.targetTexture->nativeHandle;
    ASSERT_NE(name, 0u);
    EXPECT_EQ(renderer->textureTargetCount(), 1u);

    camera.targetTexture->width = 48;
    Frame();
    EXPECT_EQ(camera.targetTexture->nativeHandle, name);
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(width, 48);

    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    camera.targetTexture->width = largest * 2;  // refused by the driver
    Frame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "refused before it reaches the driver";
    EXPECT_EQ(camera.targetTexture->nativeHandle, 0u) << "nothing to show";
    EXPECT_EQ(render->textureStats().drawCalls, 0);
    camera.targetTexture->width = 32;
    Frame();
    EXPECT_NE(camera.targetTexture->nativeHandle, 0u) << "a good size draws again";

    camera.targetTexture.reset();
    Frame();
    EXPECT_EQ(renderer->textureTargetCount(), 0u);
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(ScreenshotFiles, AnEmptyImageOrAnUnwritablePathIsAnErrorNotACrash) {
    EXPECT_FALSE(WritePng("/tmp/vm_never.png", PixelImage{}));
    PixelImage one{1, 1, {10, 20, 30, 255}};
    EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", one));
}

}  // namespace
}  // namespace vm
