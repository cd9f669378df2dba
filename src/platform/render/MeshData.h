#pragma once
// Mesh data built on the CPU: a plain triangle list with one normal per face (flat shading,
// the game's low-poly look). Front faces wind counter-clockwise seen from outside.

#include "platform/engine/Math.h"

#include <vector>

namespace vm {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;  // three per triangle

    std::size_t TriangleCount() const { return vertices.size() / 3; }
    // Adds the triangle a-b-c (counter-clockwise from the front) with its face normal.
    // Degenerate triangles are dropped.
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c);
    // Adds the quad a-b-c-d (counter-clockwise) as two triangles.
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
    // Appends `other` moved by `transform` (normals follow the rotation and scale).
    void Append(const MeshData& other, const Mat4& transform = Mat4(1.0f));
};

}  // namespace vm
