// The layout kit's planner on small hand-made module sets and graphs.
#include "dungeon/layout/LayoutPlanner.h"

#include <gtest/gtest.h>

#include <set>

namespace vm {
namespace {

// The kind doubles as the module's name, and only the width can be varied; the other sizes stay at
// their defaults. An opening's number is its cell along that side, so a module two cells wide can
// have openings 0 and 1 to the north.
ModuleDef Module(const std::string& kind, std::vector<ModuleOpening> openings, int cx = 1) {
    ModuleDef m;
    m.name = kind;
    m.kind = kind;
    m.cellsX = cx;
    m.openings = std::move(openings);
    return m;
}

// Each pair is a room's kind and the index of the room it hangs from, with -1 for the root. Ids
// follow the index (r0, r1 and so on). The name is set because the planner's error text is
// searched for it below.
ModuleGraph Graph(std::vector<std::pair<std::string, int>> rooms) {
    ModuleGraph g;
    g.name = "test graph";
    g.file = "graphs/test.json";
    for (std::size_t i = 0; i < rooms.size(); ++i)
        g.rooms.push_back({"r" + std::to_string(i), rooms[i].first, rooms[i].second, false});
    return g;
}

const std::vector<ModuleOpening> kAllSides = {
    {Side::North, 0}, {Side::East, 0}, {Side::South, 0}, {Side::West, 0}};

// Rooms 1 and 8 hang from the spawn and rooms 3 and 4 from the first hall, so the planner has to
// branch as well as chain.
TEST(LayoutPlannerTest, TheSameSeedGivesTheSamePlanAndRoomsNeverShareACell) {
    ModuleSet set;
    set.theme = "test";
    set.modules = {Module("spawn", kAllSides), Module("room", kAllSides),
                   Module("hall",
                          {{Side::North, 0},
                           {Side::North, 1},
                           {Side::South, 0},
                           {Side::South, 1},
                           {Side::East, 0},
                           {Side::West, 0}},
                          2)};
    ModuleGraph g = Graph({{"spawn", -1},
                           {"room", 0},
                           {"hall", 1},
                           {"room", 2},
                           {"room", 2},
                           {"room", 3},
                           {"hall", 5},
                           {"room", 6},
                           {"room", 0}});
    auto a = PlanLayout(g, set, 42);
    auto b = PlanLayout(g, set, 42);
    ASSERT_TRUE(a && b);
    std::set<std::pair<int, int>> cells;
    for (std::size_t i = 0; i < a->rooms.size(); ++i) {
        const PlacedRoom& r = a->rooms[i];
        EXPECT_EQ(r.cellX, b->rooms[i].cellX);
        EXPECT_EQ(r.cellZ, b->rooms[i].cellZ);
        // A hall two cells wide placed at x = 3 claims cells 3 and 4. The insert fails when an
        // earlier room already holds one of them.
        for (int dx = 0; dx < r.module->cellsX; ++dx)
            EXPECT_TRUE(cells.insert({r.cellX + dx, r.cellZ}).second) << "overlap at room " << i;
    }
    // Linked openings meet: same point on the shared edge, facing each other.
    for (const PlacedLink& l : a->links) {
        const auto& p = a->rooms[std::size_t(l.parent)];
        const auto& c = a->rooms[std::size_t(l.child)];
        const auto& po = p.module->openings[std::size_t(l.parentOpening)];
        const auto& co = c.module->openings[std::size_t(l.childOpening)];
        // A parent's east opening has to meet a child's west one.
        EXPECT_EQ(co.side, Opposite(po.side));
        const Vec3 d = OpeningPoint(p, po) - OpeningPoint(c, co);
        // The distance is compared squared, so the openings may lie up to 0.001 apart; height is
        // left out.
        EXPECT_LT(d.x * d.x + d.z * d.z, 1e-6f);
    }
}

TEST(LayoutPlannerTest, APlacementThatWouldOverlapIsRejectedAndTheEarlierChoiceRevisited) {
    // Modules open only east and west: the rooms must form a line, and a room with three
    // children cannot be placed, whatever is tried.
    ModuleSet set;
    set.theme = "line";
    set.modules = {Module("spawn", {{Side::East, 0}, {Side::West, 0}}),
                   Module("room", {{Side::East, 0}, {Side::West, 0}})};
    // This one fits with the spawn in the middle: the rooms stand in the order 3, 1, 0, 2.
    auto ok = PlanLayout(Graph({{"spawn", -1}, {"room", 0}, {"room", 0}, {"room", 1}}), set, 3);
    ASSERT_TRUE(ok);
    // Room 1 needs one opening towards its parent and two for its children, but the module has two
    // in all, so no order of attempts can succeed.
    auto bad = PlanLayout(Graph({{"spawn", -1}, {"room", 0}, {"room", 1}, {"room", 1}}), set, 3);
    ASSERT_FALSE(bad);
    // A failed plan must name the graph, the seed and the module set's theme, which is enough to
    // repeat it.
    EXPECT_NE(bad.ErrorText().find("test graph"), std::string::npos);
    EXPECT_NE(bad.ErrorText().find("seed 3"), std::string::npos);
    EXPECT_NE(bad.ErrorText().find("line"), std::string::npos);
}

TEST(LayoutPlannerTest, AKindTheSetLacksIsNamedInTheError) {
    ModuleSet set;
    set.theme = "test";
    set.modules = {Module("spawn", kAllSides)};
    auto r = PlanLayout(Graph({{"spawn", -1}, {"boss", 0}}), set, 1);
    ASSERT_FALSE(r);
    EXPECT_NE(r.ErrorText().find("\"boss\""), std::string::npos);
}

TEST(LayoutPlannerTest, GraphsAndModulesAreCheckedAtLoadWithFileAndField) {
    // "zz" is no room's id. The error gives the file and then the path to the field, counting
    // rooms from 0.
    auto g = ModuleGraph::Parse(R"({"name": "g", "rooms": [{"id": "a", "kind": "spawn"},
        {"id": "b", "kind": "room", "from": "zz"}]})",
                                "graphs/g.json");
    ASSERT_FALSE(g);
    EXPECT_NE(g.ErrorText().find("graphs/g.json: /rooms/1/from"), std::string::npos);
    // The graph's one room is not of kind "spawn", and that alone must get it refused.
    auto first = ModuleGraph::Parse(R"({"name": "g", "rooms": [{"id": "a", "kind": "room"}]})",
                                    "graphs/h.json");
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace vm
