// The atlas pages: packing into the smallest size that holds everything, and the pixel cache
// the renderer releases after upload.
#include "platform/ui/AtlasBuilder.h"
#include "platform/ui/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <array>

namespace vm {
namespace {

constexpr std::array<AtlasSize, 3> kSizes{{{16, 16}, {32, 16}, {32, 32}}};

AtlasBuilder WithSquares(int count, int side) {
    AtlasBuilder b(1);
    for (int i = 0; i < count; ++i)
        b.Add(side, side, std::vector<uint8_t>(std::size_t(side) * side, uint8_t(i + 1)));
    return b;
}

TEST(AtlasBuilder, PacksIntoTheFirstSizeThatHoldsEveryImage) {
    struct Case {
        int count;
        bool fits;
        AtlasSize size;
    };
    // Squares of 6 texels take 8 with the gap between images.
    for (const Case& c : {Case{4, true, {16, 16}}, Case{8, true, {32, 16}},
                          Case{16, true, {32, 32}}, Case{17, false, {32, 32}}}) {
        AtlasBuilder b = WithSquares(c.count, 6);
        EXPECT_EQ(b.PackSmallest(kSizes), c.fits) << c.count;
        EXPECT_EQ(b.width(), c.size.width) << c.count;
        EXPECT_EQ(b.height(), c.size.height) << c.count;
        EXPECT_EQ(b.page().pixels.size(), b.page().ByteSize());
    }
}

TEST(AtlasBuilder, SingleChannelImagesLandWhereTheirUvSays) {
    AtlasBuilder b = WithSquares(5, 6);
    ASSERT_TRUE(b.PackSmallest(kSizes));
    for (int id = 0; id < 5; ++id) {
        const UvRect uv = b.Uv(id);
        const int x = int(uv.topLeft.x * float(b.width()));
        const int y = int(uv.topLeft.y * float(b.height()));
        EXPECT_EQ(b.page().pixels[std::size_t(y) * b.width() + x], id + 1) << id;
    }
}

TEST(SpriteAtlas, ReleasedPagesAreRasterisedAgainIntoTheSamePixels) {
    const SpriteAtlas& atlas = SpriteAtlas::Shared();
    const std::vector<uint8_t> art = atlas.artPage().pixels;
    const std::vector<uint8_t> glyphs = atlas.glyphPage().pixels;
    EXPECT_EQ(atlas.artPage().channels, 4);
    EXPECT_EQ(atlas.glyphPage().channels, 1);

    atlas.ReleasePixels();
    EXPECT_FALSE(atlas.HasPixels());
    EXPECT_TRUE(atlas.artPage().pixels == art);
    EXPECT_TRUE(atlas.glyphPage().pixels == glyphs);
    EXPECT_TRUE(atlas.HasPixels());
}

}  // namespace
}  // namespace vm
