// The atlas draws what the installed art source gives it, and the video stand-in plays the
// source's clips from their frames in the atlas.
#include "TestArt.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/VideoPlayerStandIn.h"

#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

namespace vm::test {
namespace {

TEST(ArtSource, TheAtlasHoldsWhiteAndEveryPieceOfTheInstalledSourceWithItsSizeAndBorder) {
    const SpriteAtlas& atlas = SpriteAtlas::Shared();
    // The names come in alphabetical order. White is not part of the source: the next test finds
    // it in an atlas built without one.
    EXPECT_EQ(atlas.Names(), (std::vector<std::string>{"Clip_Blink_0", "Clip_Blink_1",
                                                       "Clip_Blink_2", "Dot", "Frame", "White"}));
    const Sprite* frame = atlas.Find("Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->size, Vec2(32, 32));
    EXPECT_EQ(frame->border, Vec4(kTestFrameBorder));
    EXPECT_EQ(atlas.White().size, Vec2(8, 8));
}

TEST(ArtSource, WithoutASourceTheAtlasHasOnlyWhiteAndTheStandInNoClips) {
    InstallArtSource({});
    // Builds a separate atlas, because the shared one must keep its sprites for the other tests.
    auto bare = SpriteAtlas::Build(SpriteAtlas::kRegularFont, SpriteAtlas::kBoldFont);
    Engine engine;
    auto& video = engine.scene().CreateObject("video")->AddComponent<VideoPlayerStandIn>();
    const bool played = video.SetClip("Blink");
    // The source is global to the process, so it is put back before the checks and later tests
    // find the test art again.
    InstallArtSource(TestArtSource());
    EXPECT_EQ(bare->Names(), std::vector<std::string>{"White"});
    EXPECT_FALSE(played);
    EXPECT_TRUE(video.clip().empty());
}

TEST(ArtSource, TheStandInShowsEachFrameOfAnInstalledClipAndLoops) {
    const SpriteAtlas& atlas = SpriteAtlas::Shared();
    Engine engine;
    auto& video = engine.scene().CreateObject("video")->AddComponent<VideoPlayerStandIn>();
    ASSERT_TRUE(video.SetClip("Blink"));
    EXPECT_FALSE(video.SetClip("Nope"));
    EXPECT_EQ(video.clip(), "Blink") << "an unknown clip leaves the clip as it was";
    int loops = 0;
    video.loopPointReached.AddListener([&] { ++loops; });
    video.Play();
    // Four rounds over three frames show 0, 1, 2 and 0 again, so the last round proves the wrap.
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(video.frame(), f % 3);
        UiMesh mesh;
        video.Populate(mesh, atlas, {0, 0, 100, 100}, colors::kWhite);
        // Each quad takes 6 vertices. The backdrop comes first, so the frame is in vertices 6 to
        // 11.
        ASSERT_EQ(mesh.vertices.size(), 12u) << "the backdrop and the frame";
        const Sprite* shown = atlas.Find(ClipFrameName("Blink", f % 3));
        ASSERT_NE(shown, nullptr);
        // Starts inside out, so that the first vertex replaces both bounds.
        Vec2 lo{1e9f}, hi{-1e9f};
        for (std::size_t i = 6; i < 12; ++i) {
            lo = glm::min(lo, mesh.vertices[i].uv);
            hi = glm::max(hi, mesh.vertices[i].uv);
        }
        EXPECT_EQ(lo, glm::min(shown->uv.topLeft, shown->uv.bottomRight)) << "the frame's sprite";
        EXPECT_EQ(hi, glm::max(shown->uv.topLeft, shown->uv.bottomRight));
        // Moves on by the time of exactly one frame. The third step leaves the last frame and
        // raises the loop event once.
        video.Advance(1.0f / video.frameRate);
    }
    EXPECT_EQ(loops, 1);
}

}  // namespace
}  // namespace vm::test
