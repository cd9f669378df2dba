// The atlas pages: packing into the smallest size that holds everything, the pixel cache the
// renderer releases after upload, and the atlas kept in the cache folder between starts.
#include "platform/ui/AtlasBuilder.h"
#include "platform/ui/AtlasCache.h"
#include "platform/ui/SpriteAtlas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>

namespace vm {
namespace {

// The order matters, as the builder takes the first size that fits. Each entry has twice the area
// of the one before.
constexpr std::array<AtlasSize, 3> kSizes{{{16, 16}, {32, 16}, {32, 32}}};

// Makes a one-channel builder whose image i is filled with the value i + 1. An image can thus be
// recognised by its texels, and 0 is left to mean empty. The count must stay within 255, or the
// values would wrap round in their byte.
AtlasBuilder WithSquares(int count, int side) {
    AtlasBuilder b(1);
    for (int i = 0; i < count; ++i)
        b.Add(side, side, std::vector<uint8_t>(std::size_t(side) * side, uint8_t(i + 1)));
    return b;
}

TEST(AtlasBuilder, PacksIntoTheFirstSizeThatHoldsEveryImage) {
    // One count of squares, whether they fit, and the page size expected afterwards. At 8 texels a
    // square, 16x16 holds 2 * 2 = 4, 32x16 holds 8 and 32x32 holds 16. The 17th square fits
    // nowhere, and the builder then stays at the last size it tried.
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
        // Also holds after a failed packing: the pixel buffer matches the page size that is
        // reported.
        EXPECT_EQ(b.page().pixels.size(), b.page().ByteSize());
    }
}

TEST(AtlasBuilder, SingleChannelImagesLandWhereTheirUvSays) {
    AtlasBuilder b = WithSquares(5, 6);
    // Five squares are one too many for 16x16, so the UVs are tested on a page that is not square.
    // That would reveal a mix-up of width and height.
    ASSERT_TRUE(b.PackSmallest(kSizes));
    for (int id = 0; id < 5; ++id) {
        const UvRect uv = b.Uv(id);
        // UVs are fractions of the page, so multiplying by the page size gives back the first
        // texel of the image. Rows lie one after another with one byte per texel, hence y * width
        // + x.
        const int x = int(uv.topLeft.x * float(b.width()));
        const int y = int(uv.topLeft.y * float(b.height()));
        EXPECT_EQ(b.page().pixels[std::size_t(y) * b.width() + x], id + 1) << id;
    }
}

TEST(SpriteAtlas, ReleasedPagesAreRasterisedAgainIntoTheSamePixels) {
    const SpriteAtlas& atlas = SpriteAtlas::Shared();
    // These are copies, not references, because the atlas drops its own buffers below.
    const std::vector<uint8_t> art = atlas.artPage().pixels;
    const std::vector<uint8_t> glyphs = atlas.glyphPage().pixels;
    EXPECT_EQ(atlas.artPage().channels, 4);
    EXPECT_EQ(atlas.glyphPage().channels, 1);

    atlas.ReleasePixels();
    EXPECT_FALSE(atlas.HasPixels());
    // Asking for a page brings its pixels back, which is why HasPixels turns true again without
    // any other call.
    EXPECT_TRUE(atlas.artPage().pixels == art);
    EXPECT_TRUE(atlas.glyphPage().pixels == glyphs);
    EXPECT_TRUE(atlas.HasPixels());
}

// Everything a screen reads from an atlas, compared between two of them.
void ExpectSameAtlas(const SpriteAtlas& a, const SpriteAtlas& b) {
    EXPECT_TRUE(a.artPage().pixels == b.artPage().pixels);
    EXPECT_TRUE(a.glyphPage().pixels == b.glyphPage().pixels);
    // The loop below looks up the names of a in both atlases and dereferences the results, so it
    // must not run when the lists differ. A failure here leaves this helper but not the test that
    // called it.
    ASSERT_EQ(a.Names(), b.Names());
    for (const std::string& name : a.Names()) {
        const Sprite &sa = *a.Find(name), &sb = *b.Find(name);
        EXPECT_EQ(sa.uv.topLeft, sb.uv.topLeft) << name;
        EXPECT_EQ(sa.uv.bottomRight, sb.uv.bottomRight) << name;
        EXPECT_EQ(sa.border, sb.border) << name;
    }
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        // Find is dereferenced for every character, so both fonts must return a glyph for each,
        // from Latin and Cyrillic letters to the euro sign and a Chinese character.
        for (char32_t c : {U'A', U'g', U'\u0416', U'\u20AC', U'?', U'\u4E00'}) {
            const Glyph &ga = *a.font(style).Find(c), &gb = *b.font(style).Find(c);
            EXPECT_EQ(ga.uv.topLeft, gb.uv.topLeft);
            EXPECT_EQ(ga.planeMin, gb.planeMin);
            EXPECT_EQ(ga.advance, gb.advance);
        }
        EXPECT_EQ(a.font(style).Kerning(U'A', U'V'), b.font(style).Kerning(U'A', U'V'));
        EXPECT_EQ(a.font(style).lineHeight(), b.font(style).lineHeight());
    }
}

TEST(AtlasCache, ALaterStartReadsTheSameAtlasBackAndABrokenFileIsBuiltAgain) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("vm_atlas_cache_" + std::to_string(getpid()));
    const char* before = std::getenv("XDG_CACHE_HOME");
    // Copied because the pointer from getenv may no longer be valid once setenv has changed the
    // variable. Afterwards the pointer serves just to tell whether the variable was set.
    const std::string saved = before ? before : "";
    // Must come before PathFor and Build, so that the cache file lands in the temporary folder and
    // not in the user's own cache.
    setenv("XDG_CACHE_HOME", dir.c_str(), 1);
    const std::string regular = SpriteAtlas::kRegularFont, bold = SpriteAtlas::kBoldFont;

    const auto file = AtlasCache::PathFor(regular, bold);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->parent_path(), dir / "vaultmire");
    const auto built = SpriteAtlas::Build(regular, bold);  // drawn, then written
    ASSERT_TRUE(fs::exists(*file));
    const auto read = SpriteAtlas::Build(regular, bold);
    ExpectSameAtlas(*built, *read);

    // Cuts the file in half. Build has to notice that data is missing, draw the atlas anew and
    // replace the file.
    fs::resize_file(*file, fs::file_size(*file) / 2);
    const auto rebuilt = SpriteAtlas::Build(regular, bold);
    ExpectSameAtlas(*built, *rebuilt);
    EXPECT_GT(fs::file_size(*file), built->artPage().ByteSize());  // written again whole

    // A variable that was not set must be removed again, since an empty value is not the same as
    // none.
    if (before)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace vm
