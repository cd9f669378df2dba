/*
 * Builds the triangles of an image from its sprite, shape and fill settings. Populate picks the
 * sprite, fits the rect to its aspect if asked, then emits one quad, a grid of nine or a fan
 * around the centre. Positions and texture coordinates are worked out together, so a partial fill
 * crops the sprite instead of squeezing it.
 */
#include "platform/ui/Image.h"

#include "platform/engine/Log.h"
#include "platform/ui/SpriteAtlas.h"

#include <cmath>
#include <numbers>

namespace vm {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

void EmitSliced(UiMesh& mesh, const Sprite& s, const Rect& rect, const Color& color, float ppu) {
    // Border in canvas units, shrunk when the rect is smaller than the two borders.
    Vec4 b = s.border / std::max(ppu, 1e-3f);
    // Both borders of an axis shrink by one factor so that they never cross: two borders of 20 in
    // a rect 30 wide are scaled by 0.75 to 15 each, leaving no middle. The tiny minimum avoids
    // dividing by zero for a sprite without borders.
    const float sx = std::min(1.0f, rect.width / std::max(b.x + b.z, 1e-3f));
    const float sy = std::min(1.0f, rect.height / std::max(b.y + b.w, 1e-3f));
    b.x *= sx, b.z *= sx, b.y *= sy, b.w *= sy;
    const float xs[4] = {rect.x, rect.x + b.x, rect.xMax() - b.z, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + b.y, rect.yMax() - b.w, rect.yMax()};
    // Texture cuts use the unscaled border, as fractions of the sprite's size, so a shrunken
    // corner still shows the whole corner of the sprite.
    const float us[4] = {0, s.border.x / s.size.x, 1 - s.border.z / s.size.x, 1};
    const float vs[4] = {0, s.border.y / s.size.y, 1 - s.border.w / s.size.y, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            mesh.AddQuad(Rect::FromMinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}), s.uv, color,
                         false, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
}

// Where the ray from the centre at `angle` (clockwise from up) leaves the rect.
Vec2 EdgePoint(const Rect& rect, float angle) {
    const Vec2 d{std::sin(angle), std::cos(angle)};
    const Vec2 half = rect.size() * 0.5f;
    // Distance along the ray to the side edges, and below to the top and bottom; the nearer one is
    // where it leaves. An axis the ray barely moves along gets a huge distance so that the other
    // decides.
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return rect.center() + d * std::min(tx, ty);
}

// Draws a fan of triangles from the centre, from straight up round to the fill angle. Each corner
// passed on the way is a fan point too, otherwise a straight edge would cut it off. Half of a
// square gives the angles 0, 45, 135 and 180 degrees, so three triangles.
void EmitRadial(UiMesh& mesh, const Sprite& s, const Rect& rect, const Color& color, float fill,
                bool clockwise) {
    const float end = fill * kTau;
    // The angle from straight up to the top right corner; the other three follow by symmetry, in
    // ascending order as the fan needs.
    const float corner = std::atan2(rect.width, rect.height);
    std::vector<float> angles{0.0f};
    for (float a : {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner,
                    kTau - corner})
        if (a < end) angles.push_back(a);
    angles.push_back(end);
    auto vertex = [&](Vec2 p) {
        const Vec2 f = (p - rect.min()) / rect.size();
        return UiVertex{p, s.uv.At(f), color, 0.0f};
    };
    auto point = [&](float a) {
        Vec2 p = EdgePoint(rect, a);
        // The mirrored point gets its texture coordinate afterwards, so the sweep reverses but the
        // picture is not flipped.
        if (!clockwise) p.x = 2.0f * rect.center().x - p.x;  // mirror: counter-clockwise
        return p;
    };
    const UiVertex centre = vertex(rect.center());
    for (std::size_t i = 0; i + 1 < angles.size(); ++i)
        mesh.AddTriangle(centre, vertex(point(angles[i])), vertex(point(angles[i + 1])));
}

}  // namespace

void EmitSprite(UiMesh& mesh, const Sprite& sprite, const Rect& rect, const Color& color) {
    mesh.AddQuad(rect, sprite.uv, color);
}

void Image::Populate(UiMesh& mesh, const SpriteAtlas& atlas, const Rect& rect,
                     const Color& c) const {
    const Sprite* s = sprite.empty() ? &atlas.White() : atlas.Find(sprite);
    if (!s) {
        // Remembers the last missing name, so drawing the same image again does not repeat the
        // warning, while a different missing name is reported.
        if (reportedMissing_ != sprite) Log::Warning("ui: no sprite named '{}'", sprite);
        reportedMissing_ = sprite;
        s = &atlas.White();
    }
    Rect r = rect;
    if (preserveAspect && s->size.x > 0 && s->size.y > 0) {
        // The smaller ratio fits the whole sprite: 100 by 50 in a 200 by 200 rect gives k = 2, so
        // 200 by 100, centred with 50 free above and below.
        const float k = std::min(rect.width / s->size.x, rect.height / s->size.y);
        const Vec2 size = s->size * k;
        r = {rect.center().x - size.x / 2, rect.center().y - size.y / 2, size.x, size.y};
    }
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    switch (type) {
        case ImageType::Simple:
            EmitSprite(mesh, *s, r, c);
            break;
        case ImageType::Sliced:
            EmitSliced(mesh, *s, r, c, pixelsPerUnitMultiplier);
            break;
        case ImageType::Filled:
            if (fill <= 0.0f) break;
            // The quad and its texture range shrink by the same fraction: a fill of 0.25 on a rect
            // 200 wide draws the left 50 units with the left quarter of the sprite.
            if (fillMethod == FillMethod::Horizontal)
                mesh.AddQuad({r.x, r.y, r.width * fill, r.height}, s->uv, c, false, {0, 0},
                             {fill, 1});
            else if (fillMethod == FillMethod::Vertical)
                mesh.AddQuad({r.x, r.y, r.width, r.height * fill}, s->uv, c, false, {0, 0},
                             {1, fill});
            else
                EmitRadial(mesh, *s, r, c, fill, fillClockwise);
            break;
    }
}

}  // namespace vm
