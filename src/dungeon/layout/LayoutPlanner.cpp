/*
 * Places the rooms of a graph on a grid of cells so that linked rooms touch at matching openings
 * and no two overlap. PlanLayout hands the graph to a Planner, which puts down the first room and
 * then searches depth first, room by room in graph order, undoing a placement when a later room
 * can't be fitted. The planner's plan, its map of taken cells and its attempt budget are shared by
 * the whole search. The remaining functions turn cells into world positions for the code that
 * builds the level.
 */
#include "dungeon/layout/LayoutPlanner.h"

#include "platform/engine/Random.h"

#include <map>
#include <utility>

namespace vm {
namespace {

using Cell = std::pair<int, int>;

// The module's own cell just inside an opening, for a module whose corner is (x, z).
Cell InsideCell(const ModuleDef& m, const ModuleOpening& o, int x, int z) {
    // An opening's cell is counted along its side from the low corner. For a module 2 wide and 3
    // deep at (4, 7), a north opening with cell 1 gives (5, 9).
    switch (o.side) {
        case Side::North:
            return {x + o.cell, z + m.cellsZ - 1};
        case Side::South:
            return {x + o.cell, z};
        case Side::East:
            return {x + m.cellsX - 1, z + o.cell};
        case Side::West:
            return {x, z + o.cell};
    }
    return {x, z};
}

Cell Step(Cell c, Side side) {
    switch (side) {
        case Side::North:
            return {c.first, c.second + 1};
        case Side::South:
            return {c.first, c.second - 1};
        case Side::East:
            return {c.first + 1, c.second};
        case Side::West:
            return {c.first - 1, c.second};
    }
    return c;
}

// One way to attach a room: a free opening of the parent, a module, and the opening of that module
// which meets it. Both numbers index their module's openings.
struct Candidate {
    int parentOpening;
    const ModuleDef* module;
    int childOpening;
};

// Meant for a single Run: afterwards the plan has been moved out, while the taken cells and the
// spent budget remain. The seed passes through uint32_t so that negative seeds map to a fixed
// value too.
class Planner {
  public:
    Planner(const ModuleGraph& graph, const ModuleSet& set, int seed)
        : graph_(graph), set_(set), rng_(uint64_t(uint32_t(seed)) * 2654435761ull + 17u) {}

    bool Run(LayoutPlan& plan, std::string& why) {
        // Sized once, up front. Place holds references to rooms across its recursive calls, and a
        // resize during the search would break them.
        plan_.rooms.resize(graph_.rooms.size());
        plan_.links.clear();
        const auto spawns = set_.OfKind(graph_.rooms[0].kind);
        if (spawns.empty())
            return (why = "no module of kind \"" + graph_.rooms[0].kind + "\""), false;
        // Checked before the search, so a missing kind is named in the error and not reported as
        // an overlap.
        for (std::size_t i = 1; i < graph_.rooms.size(); ++i)
            if (!set_.HasKind(graph_.rooms[i].kind))
                return (why = "no module of kind \"" + graph_.rooms[i].kind + "\""), false;
        PlacedRoom& s = plan_.rooms[0];
        s.graphIndex = 0;
        s.module = spawns[std::size_t(rng_.Range(0, int(spawns.size())))];
        s.openingLink.assign(s.module->openings.size(), -1);
        Occupy(0, true);
        if (!Place(1)) {
            why = budget_ <= 0 ? "gave up after too many attempts" : "every placement overlaps";
            return false;
        }
        // The caller's plan is written on success alone; a failed search leaves it as it was.
        plan = std::move(plan_);
        return true;
    }

  private:
    void Occupy(int index, bool on) {
        const PlacedRoom& r = plan_.rooms[std::size_t(index)];
        for (int dx = 0; dx < r.module->cellsX; ++dx)
            for (int dz = 0; dz < r.module->cellsZ; ++dz) {
                const Cell c{r.cellX + dx, r.cellZ + dz};
                if (on)
                    cells_[c] = index;
                else
                    cells_.erase(c);
            }
    }
    bool Free(const ModuleDef& m, int x, int z) const {
        // The grid has no borders, so rooms may spread in any direction, negative cells included.
        for (int dx = 0; dx < m.cellsX; ++dx)
            for (int dz = 0; dz < m.cellsZ; ++dz)
                if (cells_.count({x + dx, z + dz})) return false;
        return true;
    }

    bool Place(std::size_t index) {
        if (index >= graph_.rooms.size()) return true;
        // Counted per attempt to place a room, not per candidate. It bounds the search, which
        // could otherwise grow exponentially with the number of rooms.
        if (--budget_ <= 0) return false;
        const GraphRoom& g = graph_.rooms[index];
        // A room's parent must come before it in the graph, or the parent would not have its
        // module and cells yet.
        PlacedRoom& parent = plan_.rooms[std::size_t(g.parent)];
        std::vector<Candidate> candidates;
        for (int po = 0; po < int(parent.module->openings.size()); ++po) {
            if (parent.openingLink[std::size_t(po)] >= 0) continue;
            // Openings join face to face: a parent's east opening takes a module's west opening.
            const Side facing = Opposite(parent.module->openings[std::size_t(po)].side);
            for (const ModuleDef* m : set_.OfKind(g.kind))
                for (int co = 0; co < int(m->openings.size()); ++co)
                    if (m->openings[std::size_t(co)].side == facing)
                        candidates.push_back({po, m, co});
        }
        // A Fisher-Yates shuffle driven by the seed, so the same seed, graph and set try the
        // candidates in the same order and give the same layout.
        for (std::size_t i = candidates.size(); i > 1; --i)
            std::swap(candidates[i - 1], candidates[std::size_t(rng_.Range(0, int(i)))]);

        for (const Candidate& c : candidates) {
            const ModuleOpening& po = parent.module->openings[std::size_t(c.parentOpening)];
            const Cell outside =
                Step(InsideCell(*parent.module, po, parent.cellX, parent.cellZ), po.side);
            const ModuleOpening& co = c.module->openings[std::size_t(c.childOpening)];
            // The child's inside cell is worked out for a corner at (0, 0), then the corner is
            // shifted so that this cell lands on `outside`. With a parent of one cell at (0, 0)
            // opening east, outside is (1, 0); a 2 by 2 child whose west opening has cell 1 gives
            // at = (0, 1), so its corner goes to (1, -1).
            const Cell at = InsideCell(*c.module, co, 0, 0);
            const int x = outside.first - at.first, z = outside.second - at.second;
            if (!Free(*c.module, x, z)) continue;

            PlacedRoom& child = plan_.rooms[index];
            child.graphIndex = int(index);
            child.module = c.module;
            child.cellX = x;
            child.cellZ = z;
            child.openingLink.assign(c.module->openings.size(), -1);
            const int link = int(plan_.links.size());
            plan_.links.push_back(
                {g.parent, int(index), c.parentOpening, c.childOpening, g.locked});
            parent.openingLink[std::size_t(c.parentOpening)] = link;
            child.openingLink[std::size_t(c.childOpening)] = link;
            Occupy(int(index), true);
            if (Place(index + 1)) return true;
            // Undoes this placement before the next candidate. Deeper calls have already removed
            // their own links, so the last link is this one. The child's entry needs no reset, as
            // the next attempt overwrites it.
            Occupy(int(index), false);
            parent.openingLink[std::size_t(c.parentOpening)] = -1;
            plan_.links.pop_back();
            // Once the budget is spent, the whole recursion unwinds without trying further
            // candidates.
            if (budget_ <= 0) return false;
        }
        return false;
    }

    const ModuleGraph& graph_;
    const ModuleSet& set_;
    Rng rng_;
    LayoutPlan plan_;
    std::map<Cell, int> cells_;
    int budget_ = 200000;
};

}  // namespace

Vec3 PlacedRoom::Centre() const {
    // Half the module's size is added to its corner: corner cell 2 with 3 cells gives 3.5 cells.
    return {(float(cellX) + float(module->cellsX) * 0.5f) * kCellSize, 0.0f,
            (float(cellZ) + float(module->cellsZ) * 0.5f) * kCellSize};
}

Vec3 SideDirection(Side side) {
    switch (side) {
        case Side::North:
            return {0, 0, 1};
        case Side::South:
            return {0, 0, -1};
        case Side::East:
            return {1, 0, 0};
        case Side::West:
            return {-1, 0, 0};
    }
    return {0, 0, 1};
}

Vec3 OpeningPoint(const PlacedRoom& room, const ModuleOpening& o) {
    const ModuleDef& m = *room.module;
    const Cell in = InsideCell(m, o, room.cellX, room.cellZ);
    const Vec3 cellCentre{(float(in.first) + 0.5f) * kCellSize, 0.0f,
                          (float(in.second) + 0.5f) * kCellSize};
    // The middle of the cell's outer edge. Both openings of a link give the same point: going east
    // from cell 0 is 0.5 + 0.5 = 1 cell, going west from cell 1 is 1.5 - 0.5 = 1.
    return cellCentre + SideDirection(o.side) * (kCellSize * 0.5f);
}

Result<LayoutPlan> PlanLayout(const ModuleGraph& graph, const ModuleSet& set, int seed) {
    LayoutPlan plan;
    std::string why;
    if (graph.rooms.empty()) why = "the graph has no rooms";
    // Run reads the first room without checking, so an empty graph must not get there.
    if (why.empty() && Planner(graph, set, seed).Run(plan, why))
        return Result<LayoutPlan>::Ok(std::move(plan));
    return Result<LayoutPlan>::Fail("layout of graph \"" + graph.name + "\" (" + graph.file +
                                    ") with the " + set.theme + " modules and seed " +
                                    std::to_string(seed) + " failed: " + why);
}

}  // namespace vm
