#pragma once
// The UI tests' own art source, installed before any test builds an atlas (TestArt.cpp): a
// dot, a sliced frame and a three-frame clip.

#include "platform/ui/ArtSource.h"

namespace vm::test {

inline constexpr float kTestFrameBorder = 8.0f;

inline ArtSource TestArtSource() {
    static const std::vector<ClipInfo> clips{{"Blink", 3}};
    auto draw = [] {
        std::vector<ArtPiece> out;
        VectorCanvas dot(16, 16);
        dot.Fill(shapes::Circle({8, 8}, 7), colors::kWhite);
        out.push_back({"Dot", std::move(dot)});
        VectorCanvas frame(32, 32);
        frame.Fill(shapes::RoundedRect({16, 16}, {15, 15}, kTestFrameBorder), colors::kWhite);
        out.push_back({"Frame", std::move(frame), Vec4(kTestFrameBorder)});
        for (int f = 0; f < clips.front().frames; ++f) {
            VectorCanvas c(12 + 4 * f, 8);  // each frame its own size, to tell them apart
            c.Fill([](Vec2) { return -1.0f; }, colors::kWhite);
            out.push_back({ClipFrameName("Blink", f), std::move(c)});
        }
        return out;
    };
    return {draw, clips, "test"};
}

}  // namespace vm::test
