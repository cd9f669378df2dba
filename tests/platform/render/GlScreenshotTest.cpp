// Renders through a real GL context (GlFixture.h).
#include "GlFixture.h"
#include "TestFigure.h"
#include "platform/camera/Camera.h"
#include "platform/gl/GlHeaders.h"

#include <algorithm>

namespace vm {
namespace {

using test::GlScreenshotTest;

// With no objects in the scene only the clear colour reaches the framebuffer, so the count has to
// be exactly 1. The texture test below relies on the same figure to show that its figure stayed
// off the screen.
TEST_F(GlScreenshotTest, AnEmptySceneIsOneColourSoTheBlankCheckCatchesIt) {
    const PixelImage image = Frame();
    EXPECT_EQ(CountDistinctColours(image), 1);
}

TEST_F(GlScreenshotTest, OverlayPassesDrawLastWithTheFramesCameraAndViewport) {
    // The probe stores what Draw is handed, because the frame's camera and viewport can only be
    // observed from inside the pass. It lives on this test's stack and is added by reference, so
    // it is removed again before the test ends.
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
    // The same camera is asked again with the render system's own aspect, so equal inputs give
    // equal floats and an exact comparison holds.
    EXPECT_EQ(probe.view, camera.Camera(render->viewport().Aspect()).view);
    EXPECT_EQ(probe.viewport.width, window->DrawableViewport().width);
    render->RemoveOverlayPass(probe);
    Frame();
    EXPECT_EQ(probe.calls, 1);
}

// The RGBA texels of a GL texture, row 0 at the bottom.
std::vector<uint8_t> ReadTexture(uint32_t texture, int width, int height) {
    // Four bytes per texel: 64 x 96 gives 24576 bytes. The casts make the product std::size_t from
    // the start, so it is not computed in int.
    std::vector<uint8_t> texels(std::size_t(width) * std::size_t(height) * 4);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows come back without padding, which lets callers index a texel as (y * width + x) * 4.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return texels;
}

TEST_F(GlScreenshotTest, ATextureViewDrawsAFigureIntoItsTextureAndNothingOfItOntoTheScreen) {
    const Vec3 spot{40, 0, 40};
    GameObject* figure = test::BuildTestFigure(engine->scene(), spot);
    // The half turn points the figure's local +z at the eye, which stands 4.5 units away on the -z
    // side and looks along +z.
    figure->SetEulerAngles({0, 180, 0});
    figure->SetLayerRecursively(kPreviewLayer);
    GameObject* eye = engine->scene().CreateObject("PreviewCamera");
    // Level with a point above the head: the figure fills the lower part of the picture only.
    eye->SetPosition(spot + Vec3(0, 1.3f, -4.5f));
    eye->LookAt(spot + Vec3(0, 1.3f, 0));
    auto& camera = eye->AddComponent<Camera>();
    camera.isMainCamera = false;
    camera.fieldOfView = 30;
    // The camera accepts the preview layer alone and the screen view leaves that layer out, so the
    // figure can appear in the texture only.
    camera.cullingMask = LayerBit(kPreviewLayer);
    auto texture = std::make_shared<RenderTexture>();
    texture->width = 64;
    texture->height = 96;
    camera.targetTexture = texture;
    FixedCamera screen;  // looks straight at the figure too
    // Aiming the screen's camera at the figure gives the one-colour check its meaning: the figure
    // is missing because of its layer, not because it is out of view.
    screen.target = spot;
    render->SetCameraSource(&screen);

    const PixelImage image = Frame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(CountDistinctColours(image), 1) << "the screen shows only its clear colour";
    // Draws into textures are counted apart from the screen's, so the screen's count stays 0 while
    // the texture's rises.
    EXPECT_EQ(renderer->stats().drawCalls, 0);
    EXPECT_GT(render->textureStats().drawCalls, 0);
    // Starting at -1 keeps a query that writes nothing from passing as framebuffer 0. GL_VIEWPORT
    // fills x, y, width, height, so index 2 is the width.
    GLint framebuffer = -1, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(framebuffer, 0) << "the screen's framebuffer is bound again";
    EXPECT_EQ(viewport[2], window->DrawableViewport().width);

    // Stops the test here, since binding name 0 would read the default texture instead of the
    // camera's.
    ASSERT_NE(texture->nativeHandle, 0u);
    const std::vector<uint8_t> texels = ReadTexture(texture->nativeHandle, 64, 96);
    // Alpha is the fourth byte of a texel. For the far corner (63, 95) the index is (95 * 64 + 63)
    // * 4 + 3 = 24575, the last byte of the buffer.
    auto alphaAt = [&](int x, int y) {
        return texels[(std::size_t(y) * 64 + std::size_t(x)) * 4 + 3];
    };
    EXPECT_EQ(alphaAt(0, 0), 0) << "transparent around the figure";
    EXPECT_EQ(alphaAt(63, 95), 0);
    // Upright (row 0 is the bottom): the body fills the lower third, nothing the upper third;
    // and lit, not black.
    int upper = 0, lower = 0, brightest = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 64; ++x) {
            // Fully opaque texels alone are counted, so a blended one cannot tip a count either
            // way.
            if (alphaAt(x, y) != 255) continue;
            if (y >= 64) ++upper;
            if (y < 32) ++lower;
            const std::size_t i = (std::size_t(y) * 64 + std::size_t(x)) * 4;
            brightest =
                std::max({brightest, int(texels[i]), int(texels[i + 1]), int(texels[i + 2])});
        }
    EXPECT_EQ(upper, 0);
    // The lower third holds 32 x 64 = 2048 texels, so the figure has to cover about a tenth of it.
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
    // Rendering fills in nativeHandle, so the name can be read only after a frame has run.
    const uint32_t name = camera.targetTexture->nativeHandle;
    ASSERT_NE(name, 0u);
    EXPECT_EQ(renderer->textureTargetCount(), 1u);

    // Only the size field changes; the next frame gives the texture new storage under the old
    // name, so a handle kept elsewhere stays usable. The width is then read back from GL itself,
    // not from the struct.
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
    // Doubling the limit the driver reports gives a size that is too large on every machine.
    camera.targetTexture->width = largest * 2;  // refused by the driver
    Frame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "refused before it reaches the driver";
    EXPECT_EQ(camera.targetTexture->nativeHandle, 0u) << "nothing to show";
    EXPECT_EQ(render->textureStats().drawCalls, 0);
    camera.targetTexture->width = 32;
    Frame();
    EXPECT_NE(camera.targetTexture->nativeHandle, 0u) << "a good size draws again";

    // The camera held the test's only reference. The renderer notices the loss while rendering, so
    // a frame has to run before the count drops to 0 and the GL name is gone.
    camera.targetTexture.reset();
    Frame();
    EXPECT_EQ(renderer->textureTargetCount(), 0u);
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Needs no fixture, as writing a PNG uses pixels already in memory. Each call has one thing wrong:
// first an image without pixels, then a valid 1 x 1 image with a directory that does not exist.
TEST(ScreenshotFiles, AnEmptyImageOrAnUnwritablePathIsAnErrorNotACrash) {
    EXPECT_FALSE(WritePng("/tmp/vm_never.png", PixelImage{}));
    PixelImage one{1, 1, {10, 20, 30, 255}};
    EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", one));
}

}  // namespace
}  // namespace vm
