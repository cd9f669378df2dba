#pragma once
// NavMeshBuilder: a navigation mesh straight from the walkable floor rectangles of a dungeon
// (rooms and corridors), without voxelising anything.
//
// Rectangles may touch or overlap; where they touch along an edge, agents pass. The floor is
// where an agent's centre may go: give rooms inset by the agent radius if agents must keep
// clear of walls. Gate rectangles mark doorways that can be closed (NavMesh::SetGateOpen);
// only the floor inside them is blocked. Coordinates are snapped to `cellSize`.
// Cost: about a millisecond for a 30-room dungeon (bench/nav_bench).

#include "platform/nav/NavMesh.h"

#include <memory>
#include <string>
#include <vector>

namespace vm {

struct NavMeshBuildSettings {
    float cellSize = 0.05f;    // metres; the grid rectangle corners snap to
    float agentHeight = 2.0f;  // recorded in the mesh
    float agentRadius = 0.5f;
    float maxClimb = 0.4f;
};

class NavMeshBuilder {
  public:
    void AddFloor(const NavRect& rect);
    // A doorway that can be closed; returns the gate's index for NavMesh::SetGateOpen.
    int AddGate(const NavRect& rect, bool open = true);
    void Clear();

    // Builds the mesh; null (and the reason in *error) for no floor or too many polygons.
    [[nodiscard]] std::unique_ptr<NavMesh> Build(const NavMeshBuildSettings& settings = {},
                                                 std::string* error = nullptr) const;

  private:
    struct GateSpec {
        NavRect rect;
        bool open;
    };
    std::vector<NavRect> floors_;
    std::vector<GateSpec> gates_;
};

}  // namespace vm
