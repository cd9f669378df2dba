/*
 * Turns corner points into flat-shaded triangles: AddQuad splits into two AddTriangle calls, and
 * Append copies finished vertices through a transform.
 */
#include "platform/render/MeshData.h"

namespace vm {

void MeshData::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // Relative to the edges, so slivers of any size are caught, not just tiny triangles.
    if (len <= 1e-6f * glm::length(b - a) * glm::length(c - a) || len == 0.0f) return;
    const Vec3 normal = n / len;
    vertices.push_back({a, normal});
    vertices.push_back({b, normal});
    vertices.push_back({c, normal});
}

void MeshData::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    // A quad with two equal neighbouring corners still yields one triangle.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
    // The inverse transpose keeps normals perpendicular to their faces when the scale differs per
    // axis; the transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    vertices.reserve(vertices.size() + other.vertices.size());
    for (const MeshVertex& v : other.vertices) {
        const Vec3 p = Vec3(transform * Vec4(v.position, 1.0f));
        vertices.push_back({p, glm::normalize(normalMatrix * v.normal)});
    }
}

}  // namespace vm
