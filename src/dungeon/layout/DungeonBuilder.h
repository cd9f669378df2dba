#pragma once
// DungeonBuilder: the layout kit's builder for one themed module set. Set the seed and the
// graph, Build(): the graph is planned (LayoutPlanner) and every room is made as scene objects
// under the run's root (RunScope) with its floor, walls, doors, gates and parts, the doors of
// adjacent rooms paired directly, one Gate shared by both doors of each used opening; then the
// navigation mesh of the level is built from the rooms' floors and doorways (gates as nav
// gates) and handed to the NavSystem. Destroy() removes everything the last build placed.

#include "dungeon/layout/LayoutPlanner.h"
#include "dungeon/layout/ModuleSet.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/nav/NavMesh.h"

#include <memory>
#include <string>

namespace vm {

class RoomDung;

class DungeonBuilder : public Component {
  public:
    void SetSeed(int value) { seed = value; }
    void SetGraph(std::shared_ptr<const ModuleGraph> value) { graph = std::move(value); }
    // Builds the graph with the seed; false (and the error logged, naming graph and seed) when
    // it cannot be laid out. A previous build is destroyed first.
    bool Build();
    // Destroys everything the last build placed (at the end of the frame) and clears the
    // navigation mesh it gave the NavSystem.
    void Destroy();
    bool IsBuilt() const { return static_cast<bool>(root); }

    // The navigation mesh of a plan: every floor, every doorway, a gate per used opening.
    static std::unique_ptr<NavMesh> BuildNavMesh(const LayoutPlan& plan, std::string* error,
                                                 std::vector<int>* gateOfLink = nullptr);

    std::shared_ptr<const ModuleSet> moduleSet;
    std::shared_ptr<const ModuleGraph> graph;
    int seed = 0;
    Ref<GameObject> root;  // the last build's root (a child of the run's root)
    LayoutPlan plan;       // the last build's plan
    std::string lastError;
    int navPolygons = 0;  // polygons of the last navigation mesh
};

}  // namespace vm
