/*
 * Wraps a Detour mesh and its query object for point and path lookups on the floor plane. Gates
 * work through polygon flags: SetGateOpen rewrites them, and the one filter shared by the lookups
 * skips closed polygons, so a change affects the next call.
 */
#include "platform/nav/NavMesh.h"

#include "platform/engine/Assert.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace vm {
namespace {
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPath = 512;
}  // namespace

NavMesh::NavMesh(dtNavMesh* mesh, std::vector<std::vector<uint64_t>> gatePolys)
    : mesh_(mesh), query_(dtAllocNavMeshQuery()), filter_(std::make_unique<dtQueryFilter>()) {
    VM_ASSERT(mesh_ && query_);
    VM_ASSERT(dtStatusSucceed(query_->init(mesh_, kMaxSearchNodes)));
    filter_->setIncludeFlags(kNavWalkable);
    filter_->setExcludeFlags(kNavGateClosed);
    for (auto& polys : gatePolys) gates_.push_back({std::move(polys), true});
    // Detour's public getTile is the const overload; the non-const one is private, so the call
    // needs a const pointer.
    const dtNavMesh* constMesh = mesh_;
    for (int t = 0; t < mesh_->getMaxTiles(); ++t)
        if (const dtMeshTile* tile = constMesh->getTile(t); tile && tile->header)
            polyCount_ += tile->header->polyCount;
}

NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

bool NavMesh::IsGateOpen(int gate) const {
    return gate >= 0 && gate < gateCount() && gates_[gate].open;
}

void NavMesh::SetGateOpen(int gate, bool open) {
    VM_CHECK_RETURN(gate >= 0 && gate < gateCount(), , "SetGateOpen: no gate {}", gate);
    gates_[gate].open = open;
    // setPolyFlags replaces the flags, so a closed polygon also loses kNavWalkable.
    for (uint64_t ref : gates_[gate].polys)
        mesh_->setPolyFlags(dtPolyRef(ref), open ? kNavWalkable : kNavGateClosed);
}

std::optional<Vec3> NavMesh::ClosestPoint(const Vec3& point, float searchRadius) const {
    const float extents[3] = {searchRadius, 2.0f, searchRadius};
    const float p[3] = {point.x, 0.0f, point.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour can succeed without finding a polygon in the search box; ref is then 0.
    if (dtStatusFailed(query_->findNearestPoly(p, extents, filter_.get(), &ref, nearest)) || !ref)
        return std::nullopt;
    return Vec3(nearest[0], 0.0f, nearest[2]);
}

bool NavMesh::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
    corners.clear();
    const float extents[3] = {2.0f, 2.0f, 2.0f};
    const float a[3] = {from.x, 0.0f, from.z}, b[3] = {to.x, 0.0f, to.z};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    query_->findNearestPoly(a, extents, filter_.get(), &startRef, start);
    query_->findNearestPoly(b, extents, filter_.get(), &endRef, end);
    if (!startRef || !endRef) return false;
    dtPolyRef path[kMaxPath];
    int count = 0;
    const dtStatus status =
        query_->findPath(startRef, endRef, start, end, filter_.get(), path, &count, kMaxPath);
    // For an unreachable target findPath still succeeds, with a path to the nearest polygon it got
    // to. Only a path ending in endRef counts, which also rejects one cut off at kMaxPath
    // polygons.
    if (dtStatusFailed(status) || count == 0 || path[count - 1] != endRef) return false;
    float straight[kMaxPath * 3];
    int n = 0;
    query_->findStraightPath(start, end, path, count, straight, nullptr, nullptr, &n, kMaxPath);
    // Corners are packed as x, y, z, so corner 2 starts at straight[6].
    for (int i = 0; i < n; ++i)
        corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    return true;
}

}  // namespace vm
