/*
 * Paints shapes given as functions into a float image and converts it to bytes. The shape builders
 * return closures that hold their own copies of parameters and operand shapes, so they nest freely
 * and outlive their arguments. Fill and FillGradient differ only in the colour callback they hand
 * to Paint, which evaluates the shape at each pixel centre and blends the colour over what earlier
 * calls left there.
 */
#include "platform/ui/VectorRaster.h"

#include <cmath>
#include <numbers>

namespace vm {
namespace shapes {

Shape Circle(Vec2 center, float radius) {
    return [=](Vec2 p) { return glm::length(p - center) - radius; };
}

Shape RoundedRect(Vec2 center, Vec2 halfSize, float radius) {
    radius = std::min(radius, std::min(halfSize.x, halfSize.y));
    return [=](Vec2 p) {
        // q is measured from the corner of the box shrunk by the radius. With half size 10x6 and
        // radius 2, the point 10 right of the centre gives q = (2, -4) and a distance of 2 + 0 - 2
        // = 0, on the edge.
        const Vec2 q = glm::abs(p - center) - halfSize + Vec2(radius);
        return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Shape Polygon(std::vector<Vec2> pts) {
    return [pts = std::move(pts)](Vec2 p) {
        float best = 1e30f;
        bool inside = false;
        // With no points j wraps but the loop never runs, and the 1e30 left in best counts as far
        // outside.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vec2 a = pts[j], b = pts[i];
            const Vec2 e = b - a, w = p - a;
            const float t =
                std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-12f), 0.0f, 1.0f);
            best = std::min(best, glm::length(w - e * t));
            // Even-odd crossing test. The y comparison must come first: only edges that cross the
            // point's row reach the division, so b.y - a.y is not zero there.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * e.x)
                inside = !inside;
        }
        return inside ? -best : best;
    };
}

Shape Segment(Vec2 a, Vec2 b, float halfWidth) {
    return [=](Vec2 p) {
        const Vec2 e = b - a, w = p - a;
        // The floor on the divisor lets a == b act as a circle of radius halfWidth.
        const float t = std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-12f), 0.0f, 1.0f);
        return glm::length(w - e * t) - halfWidth;
    };
}

Shape Star(Vec2 center, float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> pts;
    // Outer and inner corners alternate, starting straight up since y grows downward; 5 points
    // make 10 corners 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        const float angle = float(i) * std::numbers::pi_v<float> / float(points);
        const float r = (i % 2 == 0) ? outerRadius : innerRadius;
        pts.push_back(center + Vec2(std::sin(angle), -std::cos(angle)) * r);
    }
    return Polygon(std::move(pts));
}

Shape Union(Shape a, Shape b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}
Shape Subtract(Shape a, Shape b) {
    return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}
Shape Intersect(Shape a, Shape b) {
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}
Shape Outline(Shape s, float halfWidth) {
    return [=](Vec2 p) { return std::abs(s(p)) - halfWidth; };
}
Shape Offset(Shape s, Vec2 by) {
    return [=](Vec2 p) { return s(p - by); };
}
Shape Grow(Shape s, float by) {
    return [=](Vec2 p) { return s(p) - by; };
}

}  // namespace shapes

VectorCanvas::VectorCanvas(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, colors::kClear) {}

template <class ColorAt>
void VectorCanvas::Paint(const Shape& shape, ColorAt colorAt) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
            // The edge ramp is one pixel wide: distance -0.5 gives 1, 0 gives 0.5, and 0.5 gives
            // 0.
            const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const Color c = colorAt(p);
            const float a = c.w * coverage;
            Color& dst = pixels_[std::size_t(y) * width_ + x];
            // Half-covered opaque white over a fully transparent pixel stores 0.5 in all four
            // channels.
            dst = Color(Vec3(c) * a, a) + dst * (1.0f - a);
        }
    }
}

void VectorCanvas::Fill(const Shape& shape, const Color& color) {
    Paint(shape, [&](Vec2) { return color; });
}

void VectorCanvas::FillGradient(const Shape& shape, const Color& top, const Color& bottom, float y0,
                                float y1) {
    Paint(shape, [&](Vec2 p) {
        // The floor keeps y0 == y1 from dividing by zero.
        const float t = std::clamp((p.y - y0) / std::max(y1 - y0, 1e-3f), 0.0f, 1.0f);
        return glm::mix(top, bottom, t);
    });
}

std::vector<uint8_t> VectorCanvas::ToRgba8() const {
    std::vector<uint8_t> out(pixels_.size() * 4);
    for (std::size_t i = 0; i < pixels_.size(); ++i)
        for (int k = 0; k < 4; ++k)
            out[i * 4 + k] = uint8_t(std::lround(std::clamp(pixels_[i][k], 0.0f, 1.0f) * 255.0f));
    return out;
}

}  // namespace vm
