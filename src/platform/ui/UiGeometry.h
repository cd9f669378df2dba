#pragma once
// Plain 2D types of the UI toolkit.
//
// Canvas space: the units of a canvas's reference resolution (1080x1920 by default), origin at
// the canvas's bottom-left corner, +y up. Screen space (pointer positions, viewports): pixels,
// origin at the window's top-left corner, +y down. CanvasScaler maps one to the other.

#include "platform/engine/Math.h"

#include <algorithm>
#include <cstdint>

namespace vm {

// RGBA, each channel 0..1.
using Color = Vec4;

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
}  // namespace colors

// From 0xRRGGBB (opaque) and a separate alpha.
constexpr Color Rgb(uint32_t rgb, float alpha = 1.0f) {
    return Color(float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f,
                 float(rgb & 0xff) / 255.0f, alpha);
}

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the bottom-left corner

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included on the low side, excluded on the high side, so that two touching rects
    // never both contain a point.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    static Rect FromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    // Empty (zero size) when they do not overlap.
    Rect Intersect(const Rect& o) const {
        const Vec2 lo = glm::max(min(), o.min());
        const Vec2 hi = glm::max(lo, glm::min(max(), o.max()));
        return FromMinMax(lo, hi);
    }
    bool operator==(const Rect&) const = default;
};

// Scale then offset, the only transform 2D layout needs (layout never rotates; a graphic's
// own turn is applied when it is drawn, see UiDrawItem).
struct Xform2 {
    Vec2 scale{1.0f};
    Vec2 offset{0.0f};

    Vec2 Apply(Vec2 p) const { return p * scale + offset; }
    Vec2 Inverse(Vec2 p) const { return (p - offset) / scale; }
    Rect Apply(const Rect& r) const { return Rect::FromMinMax(Apply(r.min()), Apply(r.max())); }
    // this(after(p))
    Xform2 Then(const Xform2& inner) const { return {scale * inner.scale, Apply(inner.offset)}; }
    static Xform2 ScaleAbout(Vec2 point, Vec2 s) { return {s, point - point * s}; }
};

}  // namespace vm
