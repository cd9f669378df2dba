/*
 * Builds the primitive meshes as flat-shaded triangles. Cylinder, Cone, Sphere and Capsule each
 * describe a half outline of (radius, y) points and hand it to Lathe, which sweeps it round the Y
 * axis and closes the ends. Ring uses the same OnCircle points, while Box and Plane list their
 * corners directly. Corner order decides which way a face points, since MeshData derives the
 * normal from it.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace vm {
namespace {

constexpr float kTau = 6.28318530718f;

// Angle 0 lies on +z and grows towards +x, so rising i runs counter-clockwise seen from above.
// Callers go up to i = segments, which lands back on the first point to within rounding.
Vec3 OnCircle(float radius, float y, int i, int segments) {
    const float a = kTau * float(i) / float(segments);
    return {radius * std::sin(a), y, radius * std::cos(a)};
}

// A surface of revolution through the given (radius, y) profile, bottom to top. A zero
// radius at either end closes the shape in a point; otherwise flat caps close it.
MeshData Lathe(const std::vector<Vec2>& profile, int segments) {
    // The profile must not be empty, since its front and back are read for the caps.
    MeshData mesh;
    segments = std::max(3, segments);
    for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
        const Vec2 lo = profile[k], hi = profile[k + 1];
        if (glm::distance(lo, hi) < 1e-5f) continue;  // a zero-height band (short capsule)
        for (int i = 0; i < segments; ++i) {
            const Vec3 a = OnCircle(lo.x, lo.y, i, segments);
            const Vec3 b = OnCircle(lo.x, lo.y, i + 1, segments);
            const Vec3 c = OnCircle(hi.x, hi.y, i + 1, segments);
            const Vec3 d = OnCircle(hi.x, hi.y, i, segments);
            mesh.AddQuad(a, b, c, d);  // degenerate halves at a pole are dropped
        }
    }
    const Vec2 bottom = profile.front(), top = profile.back();
    // The bottom fan takes i + 1 before i so that it faces down; the top fan keeps the rising
    // order and faces up.
    for (int i = 0; i < segments; ++i) {
        if (bottom.x > 0.0f)
            mesh.AddTriangle({0.0f, bottom.y, 0.0f}, OnCircle(bottom.x, bottom.y, i + 1, segments),
                             OnCircle(bottom.x, bottom.y, i, segments));
        if (top.x > 0.0f)
            mesh.AddTriangle({0.0f, top.y, 0.0f}, OnCircle(top.x, top.y, i, segments),
                             OnCircle(top.x, top.y, i + 1, segments));
    }
    return mesh;
}

}  // namespace

MeshData MeshBuilder::Box(const Vec3& size) {
    const Vec3 h = size * 0.5f;
    const Vec3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                       {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    MeshData mesh;
    mesh.AddQuad(p[4], p[5], p[6], p[7]);  // +z
    mesh.AddQuad(p[1], p[0], p[3], p[2]);  // -z
    mesh.AddQuad(p[5], p[1], p[2], p[6]);  // +x
    mesh.AddQuad(p[0], p[4], p[7], p[3]);  // -x
    mesh.AddQuad(p[7], p[6], p[2], p[3]);  // +y
    mesh.AddQuad(p[0], p[1], p[5], p[4]);  // -y
    return mesh;
}

MeshData MeshBuilder::Cylinder(float radius, float height, int segments) {
    return Lathe({{radius, -height * 0.5f}, {radius, height * 0.5f}}, segments);
}

// With 10 segments this gives 10 side triangles and 10 in the base, as one half of each side quad
// has no area at the apex.
MeshData MeshBuilder::Cone(float radius, float height, int segments) {
    return Lathe({{radius, -height * 0.5f}, {0.0f, height * 0.5f}}, segments);
}

MeshData MeshBuilder::Sphere(float radius, int rings, int segments) {
    rings = std::max(2, rings);
    std::vector<Vec2> profile;
    for (int r = 0; r <= rings; ++r) {
        const float a = kTau * 0.5f * float(r) / float(rings);  // 0 at the bottom pole
        profile.push_back({radius * std::sin(a), -radius * std::cos(a)});
    }
    // Lathe caps an end whose radius is anything above zero, and rounding in sin(a) can leave a
    // speck there, so both poles are pinned.
    profile.front().x = profile.back().x = 0.0f;
    return Lathe(profile, segments);
}

MeshData MeshBuilder::Capsule(float radius, float height, int rings, int segments) {
    rings = std::max(1, rings);
    // Half the straight section: radius 0.5 and height 2 give 0.5, so the poles sit at -1 and 1.
    // At a height of 2 x radius or less it is 0, the two equator points meet, Lathe skips that
    // band and a sphere remains.
    const float half = std::max(0.0f, height * 0.5f - radius);
    std::vector<Vec2> profile;
    for (int r = 0; r <= rings; ++r) {  // bottom cap, pole to equator
        const float a = kTau * 0.25f * float(r) / float(rings);
        profile.push_back({radius * std::sin(a), -half - radius * std::cos(a)});
    }
    for (int r = 0; r <= rings; ++r) {  // top cap, equator to pole
        const float a = kTau * 0.25f * float(r) / float(rings);
        profile.push_back({radius * std::cos(a), half + radius * std::sin(a)});
    }
    profile.front().x = profile.back().x = 0.0f;
    return Lathe(profile, segments);
}

MeshData MeshBuilder::Plane(float width, float depth) {
    const float x = width * 0.5f, z = depth * 0.5f;
    MeshData mesh;
    mesh.AddQuad({-x, 0.0f, z}, {x, 0.0f, z}, {x, 0.0f, -z}, {-x, 0.0f, -z});
    return mesh;
}

MeshData MeshBuilder::Ring(float innerRadius, float outerRadius, int segments) {
    MeshData mesh;
    segments = std::max(3, segments);
    // outerRadius must not be negative, or std::clamp gets reversed bounds. Equal radii give an
    // empty mesh.
    innerRadius = std::clamp(innerRadius, 0.0f, outerRadius);
    for (int i = 0; i < segments; ++i) {
        const Vec3 o0 = OnCircle(outerRadius, 0.0f, i, segments);
        const Vec3 o1 = OnCircle(outerRadius, 0.0f, i + 1, segments);
        const Vec3 i0 = OnCircle(innerRadius, 0.0f, i, segments);
        const Vec3 i1 = OnCircle(innerRadius, 0.0f, i + 1, segments);
        mesh.AddQuad(i0, o0, o1, i1);  // the inner pair collapses to one point for a disc
    }
    return mesh;
}

}  // namespace vm
