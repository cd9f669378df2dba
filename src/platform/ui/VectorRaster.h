#pragma once
// A small coverage rasteriser for the game's icons: shapes are signed distance functions in
// pixels (negative inside), painted with anti-aliased edges onto a premultiplied RGBA canvas.
// Coordinates: pixels, origin at the image's top-left, +y down.

#include "platform/ui/UiGeometry.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vm {

using Shape = std::function<float(Vec2)>;

namespace shapes {
Shape Circle(Vec2 center, float radius);
// Axis-aligned box with rounded corners (radius clamped to the half size).
Shape RoundedRect(Vec2 center, Vec2 halfSize, float radius);
// A closed polygon (any winding, may be concave).
Shape Polygon(std::vector<Vec2> points);
// A capsule around the segment a-b.
Shape Segment(Vec2 a, Vec2 b, float halfWidth);
// A five-pointed star.
Shape Star(Vec2 center, float outerRadius, float innerRadius, int points = 5);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
// The band |d| <= halfWidth around the shape's edge.
Shape Outline(Shape s, float halfWidth);
Shape Offset(Shape s, Vec2 by);
Shape Grow(Shape s, float by);
}  // namespace shapes

class VectorCanvas {
  public:
    VectorCanvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Paints `color` (straight alpha) over the canvas where the shape covers it.
    void Fill(const Shape& shape, const Color& color);
    // Vertical gradient from `top` to `bottom` over the shape's rows [y0, y1].
    void FillGradient(const Shape& shape, const Color& top, const Color& bottom, float y0,
                      float y1);
    // Premultiplied RGBA8, rows top first.
    std::vector<uint8_t> ToRgba8() const;
    Color At(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

  private:
    template <class ColorAt>
    void Paint(const Shape& shape, ColorAt colorAt);

    int width_, height_;
    std::vector<Color> pixels_;  // premultiplied
};

}  // namespace vm
