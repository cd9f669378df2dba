#pragma once
// NavMesh: a built navigation mesh on the floor plane (y = 0), with gates that can close.
//
// Built by NavMeshBuilder straight from floor rectangles. Polygons carry kNavWalkable; the
// polygons of a closed gate carry kNavGateClosed instead, which the agents' filter excludes,
// so agents plan around a closed gate (or stop in front of it) until it opens.

#include "platform/engine/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace vm {

inline constexpr uint16_t kNavWalkable = 1;
inline constexpr uint16_t kNavGateClosed = 2;

// An axis-aligned rectangle of floor, in world x/z (metres).
struct NavRect {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
};

class NavMesh {
  public:
    // Takes ownership of a Detour mesh and the polygons of each gate.
    NavMesh(dtNavMesh* mesh, std::vector<std::vector<uint64_t>> gatePolys);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    int polyCount() const { return polyCount_; }
    int gateCount() const { return int(gates_.size()); }
    bool IsGateOpen(int gate) const;
    // Closes or opens a gate's polygons; agents re-plan within about a second.
    void SetGateOpen(int gate, bool open);

    // Nearest point of the mesh within `searchRadius` (on x/z) of `point`, if any.
    std::optional<Vec3> ClosestPoint(const Vec3& point, float searchRadius = 2.0f) const;
    // The corner points of a path from `from` to `to`, if `to` can be reached (through open
    // gates only).
    [[nodiscard]] bool FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;

    dtNavMesh& detour() { return *mesh_; }
    dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& filter() const { return *filter_; }

  private:
    struct Gate {
        std::vector<uint64_t> polys;
        bool open = true;
    };
    dtNavMesh* mesh_;
    dtNavMeshQuery* query_;
    std::unique_ptr<dtQueryFilter> filter_;
    std::vector<Gate> gates_;
    int polyCount_ = 0;
};

}  // namespace vm
