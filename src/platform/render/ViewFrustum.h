#pragma once
// ViewFrustum: the six planes of a camera's view volume, for dropping what the camera cannot
// see before it costs the GPU anything. Planes come from the combined view-projection
// (OpenGL clip space), so a mirrored view or any projection works the same.

#include "platform/engine/Math.h"

#include <array>

namespace vm {

struct MeshData;

// A sphere holding every vertex of a mesh, in the mesh's own space.
struct BoundingSphere {
    Vec3 centre{0.0f};
    float radius = 0.0f;
};

// The sphere about the centre of the mesh's box; an empty mesh gives radius 0 at the origin.
BoundingSphere BoundsOf(const MeshData& mesh);

class ViewFrustum {
  public:
    explicit ViewFrustum(const Mat4& viewProjection);

    // False only when the sphere lies wholly outside one of the planes (conservative: a sphere
    // near a corner may pass while outside).
    bool Intersects(const Vec3& centre, float radius) const;
    // A mesh's bounding sphere placed by `model` (its largest axis scale grows the radius).
    bool Intersects(const BoundingSphere& local, const Mat4& model) const;

  private:
    std::array<Vec4, 6> planes_;  // xyz the inward normal (unit), w the offset
};

}  // namespace vm
