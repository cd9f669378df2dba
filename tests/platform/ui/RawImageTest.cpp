// A RawImage among atlas graphics: its own run of vertices, nothing without a texture yet, and
// touches caught like an Image.
#include "UiFixture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiRenderer.h"

#include <memory>

namespace vm::test {
namespace {

class RawImageTest : public UiFixture {
  protected:
    GameObject* canvas = MakeCanvas("screen", 0);
    // Shared by the images that Raw creates. It starts without a native handle, so a test that
    // wants them drawn has to set one first.
    std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>();

    Image& AtlasImage(Vec2 centre) {
        return MakeRect(canvas, "image", centre, {100, 100})->AddComponent<Image>();
    }
    RawImage& Raw(Vec2 centre) {
        auto& raw = MakeRect(canvas, "raw", centre, {200, 300})->AddComponent<RawImage>();
        raw.texture = texture;
        return raw;
    }
    // Builds a new list on each call, so changes made since the last one are seen.
    UiDrawList List() { return BuildScreenDrawList(scene, SpriteAtlas::Shared(), {1080, 1920}); }
};

TEST_F(RawImageTest, AtlasGraphicsAloneAreOneRun) {
    AtlasImage({100, 100});
    AtlasImage({300, 100});
    const UiDrawList list = List();
    ASSERT_EQ(list.runs.size(), 1u);
    // Handle 0 stands for the atlas.
    EXPECT_EQ(list.runs[0].texture, 0u);
    EXPECT_EQ(list.runs[0].count, list.vertices.size());
}

TEST_F(RawImageTest, ARawImageSplitsTheRunsInDrawingOrder) {
    // Any nonzero number will do: the list only records the handle, and no GL call is made with
    // it.
    texture->nativeHandle = 7;
    AtlasImage({100, 100});
    Raw({500, 500});
    AtlasImage({300, 100});
    AtlasImage({700, 100});
    const UiDrawList list = List();
    // The two images after the raw one share the atlas again and are joined into one run.
    ASSERT_EQ(list.runs.size(), 3u);
    EXPECT_EQ(list.runs[0].texture, 0u);
    EXPECT_EQ(list.runs[1].texture, 7u);
    EXPECT_EQ(list.runs[2].texture, 0u);
    // One quad, as two triangles of three vertices.
    EXPECT_EQ(list.runs[1].count, 6u);
    std::size_t next = 0;
    for (const UiDrawRun& run : list.runs) {
        EXPECT_EQ(run.first, next) << "runs follow each other without gaps";
        next += run.count;
    }
    EXPECT_EQ(next, list.vertices.size());

    // The whole texture, bottom row at the bottom of the rect (the screen pass's pixels have
    // y up, like the canvas).
    Vec2 lowest{0, 1e9f}, highest{0, -1e9f};
    const UiDrawRun& raw = list.runs[1];
    for (std::size_t i = raw.first; i < raw.first + raw.count; ++i) {
        const UiGpuVertex& v = list.vertices[i];
        if (v.position.y < lowest.y) lowest = {v.uv.y, v.position.y};
        if (v.position.y > highest.y) highest = {v.uv.y, v.position.y};
    }
    EXPECT_FLOAT_EQ(lowest.x, 0.0f) << "v = 0 at the bottom";
    EXPECT_FLOAT_EQ(highest.x, 1.0f);
}

TEST_F(RawImageTest, WithoutADrawnTextureItDrawsNothingButStillCatchesTouches) {
    int clicks = 0;
    // Created before the raw image, so it lies underneath it.
    MakeButton(canvas, "under", {500, 500}, {100, 100}, &clicks);
    RawImage& raw = Raw({500, 500});
    // The button's single quad; anything above this would come from the raw image.
    const std::size_t buttonOnly = 6;
    EXPECT_EQ(List().vertices.size(), buttonOnly) << "no native handle yet";
    // Drops only the image's own reference, as the fixture still holds the texture. No texture at
    // all must behave like one without a handle.
    raw.texture.reset();
    EXPECT_EQ(List().vertices.size(), buttonOnly);
    // The raw image mustn't leave an empty run behind either.
    EXPECT_EQ(List().runs.size(), 1u);
    Tap({500, 500});
    EXPECT_EQ(clicks, 0) << "it covers the button like an Image";
    raw.raycastTarget = false;
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace vm::test
