#pragma once
// LayoutPlanner: places a module graph on a grid of module cells. Rooms are placed parent
// first; each child takes a free opening of its parent and a module of its kind with an
// opening on the facing side, chosen with the level's own seeded Rng. A placement that
// overlaps a placed room is rejected; when a room has no placement left the planner backtracks
// to the previous room's next choice. The same graph, set and seed always give the same plan.

#include "dungeon/layout/ModuleGraph.h"
#include "dungeon/layout/ModuleSet.h"
#include "platform/content/Result.h"

#include <vector>

namespace vm {

struct PlacedRoom {
    int graphIndex = 0;
    const ModuleDef* module = nullptr;
    int cellX = 0, cellZ = 0;  // the module's -X/-Z corner cell
    // Per opening of the module: the link using it, or -1 (walled).
    std::vector<int> openingLink;

    // World centre of the module's footprint (floor at y = 0).
    Vec3 Centre() const;
};

struct PlacedLink {
    int parent = 0, child = 0;                // indexes into LayoutPlan::rooms
    int parentOpening = 0, childOpening = 0;  // indexes into the modules' openings
    bool locked = false;
};

struct LayoutPlan {
    std::vector<PlacedRoom> rooms;  // graph order
    std::vector<PlacedLink> links;  // one per non-spawn room, graph order
};

// World position of the middle of an opening on the module's edge, and its outward direction.
Vec3 OpeningPoint(const PlacedRoom& room, const ModuleOpening& opening);
Vec3 SideDirection(Side side);

// Fails (naming the graph, the theme and the seed) when a kind is missing from the set or the
// graph cannot be laid out without overlaps.
[[nodiscard]] Result<LayoutPlan> PlanLayout(const ModuleGraph& graph, const ModuleSet& set,
                                            int seed);

}  // namespace vm
