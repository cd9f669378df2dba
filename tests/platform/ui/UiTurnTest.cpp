// A graphic's own turn about z (a spinner, the pointer marker's twist) is drawn about its
// pivot; its children are laid out unturned.
#include "UiFixture.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiRenderer.h"

#include <algorithm>

namespace vm::test {
namespace {

// Starts inside out, so the first vertex replaces both corners.
struct Bounds {
    Vec2 lo{1e9f}, hi{-1e9f};
};

// Reads the vertices from first up to first + count, which the caller must keep within the vector.
Bounds BoundsOf(const std::vector<UiGpuVertex>& v, std::size_t first, std::size_t count) {
    Bounds b;
    for (std::size_t i = first; i < first + count; ++i) {
        b.lo = glm::min(b.lo, Vec2(v[i].position));
        b.hi = glm::max(b.hi, Vec2(v[i].position));
    }
    return b;
}

class UiTurnTest : public UiFixture {};

// The bar covers x 400 to 600 and y 450 to 550. A quarter turn about its centre (500, 500) swaps
// the extents to x 450 to 550 and y 400 to 600.
TEST_F(UiTurnTest, AnImageTurnsAboutItsPivotAndItsChildStaysUpright) {
    GameObject* canvas = MakeCanvas("screen", 0);
    GameObject* bar = MakeRect(canvas, "bar", {500, 500}, {200, 100});
    bar->AddComponent<Image>();
    GameObject* child = MakeRect(bar, "child", {20, 20}, {40, 40});
    child->AddComponent<Image>();
    const auto upright = BuildScreenVertices(scene, SpriteAtlas::Shared(), {1080, 1920});
    ASSERT_EQ(upright.size(), 12u);  // two quads

    bar->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    const auto turned = BuildScreenVertices(scene, SpriteAtlas::Shared(), {1080, 1920});
    ASSERT_EQ(turned.size(), 12u);
    // Each quad is six vertices, the parent's before the child's, so 0 to 5 are the bar and 6 to
    // 11 the child.
    const Bounds b = BoundsOf(turned, 0, 6);
    EXPECT_NEAR(b.lo.x, 450.0f, 0.01f);
    EXPECT_NEAR(b.hi.x, 550.0f, 0.01f);
    EXPECT_NEAR(b.lo.y, 400.0f, 0.01f);
    EXPECT_NEAR(b.hi.y, 600.0f, 0.01f);
    // Compared exactly, since the parent's turn must not enter the child's layout at all.
    for (std::size_t i = 6; i < 12; ++i) EXPECT_EQ(turned[i].position, upright[i].position) << i;
}

}  // namespace
}  // namespace vm::test
