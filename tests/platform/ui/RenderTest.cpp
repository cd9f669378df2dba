// A raw image drawn between atlas graphics with the real batcher in an offscreen GL context.
#include "UiScreenFixture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UiRenderer.h"

namespace vm::test {
namespace {

TEST_F(UiScreen, ARawImageShowsItsTextureUprightBetweenAtlasGraphics) {
    const int w = 270, h = 480;  // a quarter of the reference screen
    GlContext gl(w, h);
    if (!gl.ok()) GTEST_SKIP() << "no offscreen GL context here";
    // A 1x2 texture as a renderer leaves it: row 0 (green) at the bottom, red above.
    const uint8_t texels[] = {0, 255, 0, 255, 255, 0, 0, 255};
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    auto texture = std::make_shared<RenderTexture>();
    texture->width = 1;
    texture->height = 2;
    texture->nativeHandle = name;

    Img(canvas, "White", {540, 960}, {1080, 1920}).color = Rgb(0x000080);
    auto& raw = MakeRect(canvas, "raw", {540, 960}, {400, 800})->AddComponent<RawImage>();
    raw.texture = texture;
    Label(canvas, "over", {540, 300}, {400, 100}, 60);
    UiRenderer renderer(scene);
    renderer.Draw(w, h);
    EXPECT_EQ(renderer.lastDrawCalls(), 3) << "atlas, the raw texture, atlas again";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    auto pixel = [&](int x, int y) {  // from the bottom-left
        std::vector<uint8_t> rgba(4);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    };
    EXPECT_EQ(pixel(w / 2, h / 2 - 40), (std::vector<uint8_t>{0, 255, 0, 255})) << "green below";
    EXPECT_EQ(pixel(w / 2, h / 2 + 40), (std::vector<uint8_t>{255, 0, 0, 255})) << "red above";
    EXPECT_EQ(pixel(5, 5), (std::vector<uint8_t>{0, 0, 128, 255})) << "the atlas backdrop";
    glDeleteTextures(1, &name);
}

}  // namespace
}  // namespace vm::test
