#pragma once
// Triangles of UI geometry in canvas space, as graphics emit them. No GL: the renderer uploads
// them, tests can read them.

#include "platform/ui/UiGeometry.h"

#include <vector>

namespace vm {

// A region of the atlas: u, v of the image's top-left and bottom-right texels (v grows down).
struct UvRect {
    Vec2 topLeft{0.0f};
    Vec2 bottomRight{0.0f};
    // The uv at fraction f (0..1, y up) of the region.
    Vec2 At(Vec2 f) const {
        return {topLeft.x + (bottomRight.x - topLeft.x) * f.x,
                bottomRight.y + (topLeft.y - bottomRight.y) * f.y};
    }
};

struct UiVertex {
    Vec2 position;  // canvas space
    Vec2 uv;
    Color color;  // straight alpha
    float sdf;    // 1: the texel's alpha is a signed distance (text), 0: a premultiplied image
};

struct UiMesh {
    std::vector<UiVertex> vertices;  // triangle list

    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
        vertices.push_back(a);
        vertices.push_back(b);
        vertices.push_back(c);
    }
    // A quad over `rect` showing the sub-region [uvFrom, uvTo] (fractions, y up) of `uv`.
    void AddQuad(const Rect& rect, const UvRect& uv, const Color& color, bool sdf = false,
                 Vec2 uvFrom = Vec2(0.0f), Vec2 uvTo = Vec2(1.0f));
    void Clear() { vertices.clear(); }
};

}  // namespace vm
