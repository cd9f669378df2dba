/*
 * Tests bounding spheres against the six planes of a view, so that whatever lies wholly outside
 * can be skipped.
 */
#include "platform/render/ViewFrustum.h"

#include "platform/render/MeshData.h"

#include <algorithm>

namespace vm {

BoundingSphere BoundsOf(const MeshData& mesh) {
    if (mesh.vertices.empty()) return {};
    Vec3 lo(mesh.vertices.front().position), hi(lo);
    for (const MeshVertex& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    // The box gives only the centre; the radius is the distance to the farthest vertex, which can
    // be less than half the box's diagonal.
    BoundingSphere s{(lo + hi) * 0.5f, 0.0f};
    for (const MeshVertex& v : mesh.vertices)
        s.radius = std::max(s.radius, glm::length(v.position - s.centre));
    return s;
}

ViewFrustum::ViewFrustum(const Mat4& m) {
    // Rows of the matrix (glm is column-major): a point is inside when -w <= x, y, z <= w.
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vec4 x = row(0), y = row(1), z = row(2), w = row(3);
    planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
    for (Vec4& p : planes_) {
        const float length = glm::length(Vec3(p));
        // Unit normals turn the plane test into a world-space distance that can be compared with a
        // radius; a zero normal is left alone to avoid dividing by zero.
        if (length > 0.0f) p /= length;
    }
}

bool ViewFrustum::Intersects(const Vec3& centre, float radius) const {
    // The planes face inward. A sphere outside near a corner may still pass, which costs a draw
    // but hides nothing visible.
    for (const Vec4& p : planes_)
        if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
    return true;
}

bool ViewFrustum::Intersects(const BoundingSphere& local, const Mat4& model) const {
    const Vec3 centre = Vec3(model * Vec4(local.centre, 1.0f));
    // The longest axis decides: a scale of (1, 3, 1) triples the radius.
    const float scale = std::max(
        {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    return Intersects(centre, local.radius * scale);
}

}  // namespace vm
