// Navigation: navmesh builds from 20 to 320 rooms (per room, and side by side with a voxelised
// Recast build of the same floor), a 40-agent crowd update, and a headless scenario of rooms,
// chasing agents and counting triggers run for 10,000 frames.
#include "platform/engine/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>

#include <Recast.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace vm {
namespace {

constexpr float kRoom = 10.0f;   // room side
constexpr float kPitch = 14.0f;  // room centre spacing; corridors are 4 long, 2 wide

// A grid of rooms (columns x rows) joined by corridors to their right and upper neighbours,
// each corridor with a gate in the middle. `floors` gets the floor rectangles.
NavMeshBuilder Dungeon(int columns, int rows, std::vector<NavRect>* floors = nullptr) {
    NavMeshBuilder b;
    // Each floor rectangle goes to the builder and, on request, to the caller's list, so another
    // mesh builder can be fed exactly the same floor. Gates are not put in that list.
    auto floor = [&](const NavRect& r) {
        b.AddFloor(r);
        if (floors) floors->push_back(r);
    };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Rooms are centred on multiples of kPitch and h is half a side. Room (0, 0) covers -5
            // to 5 on both axes, and its right neighbour starts at 14 - 5 = 9.
            const float x = c * kPitch, z = r * kPitch, h = kRoom / 2;
            floor({x - h, z - h, x + h, z + h});
            // Only right and upper neighbours are joined, so each pair of rooms gets one corridor
            // and the last column and row lead nowhere outside. From room (0, 0) the corridor
            // spans x 5 to 9, sharing its end edges with both rooms, and its gate spans 6.5 to
            // 7.5. The 6 x 5 grid has 25 + 24 = 49 corridors.
            if (c + 1 < columns) {
                floor({x + h, z - 1, x + kPitch - h, z + 1});
                b.AddGate({x + h + 1.5f, z - 1, x + h + 2.5f, z + 1});
            }
            if (r + 1 < rows) {
                floor({x - 1, z + h, x + 1, z + kPitch - h});
                b.AddGate({x - 1, z + h + 1.5f, x + 1, z + h + 2.5f});
            }
        }
    }
    return b;
}

// Rooms in a grid as square as the count allows: columns is its largest divisor up to the
// square root.
std::pair<int, int> GridFor(int rooms) {
    int columns = 1;
    // Later divisors overwrite earlier ones, so the largest with c * c <= rooms stays: 20 gives 4
    // x 5, 80 gives 8 x 10 and 320 gives 16 x 20. A prime count gives a single column.
    for (int c = 1; c * c <= rooms; ++c)
        if (rooms % c == 0) columns = c;
    return {columns, rooms / columns};
}

void BM_NavMeshBuild30Rooms(benchmark::State& state) {
    // The floor description is made once, outside the loop; an iteration times Build and the
    // release of its result at the end of the scope.
    const NavMeshBuilder builder = Dungeon(6, 5);
    int polys = 0;
    for (auto _ : state) {
        auto mesh = builder.Build();
        polys = mesh->polyCount();
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["polys"] = polys;
}
BENCHMARK(BM_NavMeshBuild30Rooms)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Growth in rooms: per_room should stay flat from 20 to 320 rooms.
void BM_NavMeshBuildRooms(benchmark::State& state) {
    const auto [columns, rows] = GridFor(int(state.range(0)));
    const NavMeshBuilder builder = Dungeon(columns, rows);
    int polys = 0;
    for (auto _ : state) {
        auto mesh = builder.Build();
        polys = mesh->polyCount();
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["rooms"] = columns * rows;
    state.counters["polys"] = polys;
    // Yields microseconds per room: the rate is rooms * 1e-6 * iterations / seconds, and kInvert
    // turns it over. With 20 rooms at 100 us a build, 20e-6 / 100e-6 = 0.2, inverted to 5.
    state.counters["per_room"] = benchmark::Counter(
        double(columns * rows) * 1e-6,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NavMeshBuildRooms)
    ->ArgName("rooms")
    ->Arg(20)
    ->Arg(80)
    ->Arg(320)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same floor built the general way: rasterised into voxels (0.2 m cells), filtered,
// eroded by the agent radius, split into regions, traced into contours and polygons, with a
// detail mesh, into Detour data. Run beside BM_NavMeshBuildRooms for the ratio.
void BM_RecastVoxelBuildRooms(benchmark::State& state) {
    const auto [columns, rows] = GridFor(int(state.range(0)));
    std::vector<NavRect> floors;
    (void)Dungeon(columns, rows, &floors);
    std::vector<float> verts;
    std::vector<int> tris;
    for (const NavRect& r : floors) {
        // The index of this rectangle's first vertex, taken before its four are added. Rectangles
        // share no vertices, so the second one starts at 4.
        const int v = int(verts.size() / 3);
        for (float p : {r.minX, 0.0f, r.minZ, r.minX, 0.0f, r.maxZ, r.maxX, 0.0f, r.maxZ, r.maxX,
                        0.0f, r.minZ})
            verts.push_back(p);
        // Both triangles are wound so that their normals point up (+y). The slope test below marks
        // only upward-facing triangles walkable, so the reverse order would leave no floor.
        for (int i : {0, 1, 2, 0, 2, 3}) tris.push_back(v + i);
    }
    const int nv = int(verts.size() / 3), nt = int(tris.size() / 3);
    int polys = 0;
    for (auto _ : state) {
        rcContext ctx(false);
        rcConfig cfg{};
        // Recast takes most of these limits in cells, not metres: a height of 20 * 0.1 = 2 m, a
        // climb of 4 * 0.1 = 0.4 m, and a radius of 3 * 0.2 = 0.6 m, which is 0.5 m rounded up to
        // whole cells. The two detail sampling values are in metres.
        cfg.cs = 0.2f;
        cfg.ch = 0.1f;
        cfg.walkableSlopeAngle = 45.0f;
        cfg.walkableHeight = 20;
        cfg.walkableClimb = 4;
        cfg.walkableRadius = 3;
        cfg.maxEdgeLen = 60;
        cfg.maxSimplificationError = 1.3f;
        cfg.minRegionArea = 8;
        cfg.mergeRegionArea = 400;
        cfg.maxVertsPerPoly = 6;
        cfg.detailSampleDist = 1.2f;
        cfg.detailSampleMaxError = 0.1f;
        rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
        // All vertices lie at y = 0, so the computed bounds have no height. The padding gives the
        // field a vertical range from -1 to 2 m.
        cfg.bmin[1] -= 1.0f;
        cfg.bmax[1] += 2.0f;
        // The grid size follows from the bounds and cell size, so both must be set first. For 20
        // rooms the floor is 52 x 66 m, hence 260 x 330 cells.
        rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
        rcHeightfield* solid = rcAllocHeightfield();
        rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                            cfg.ch);
        // Zero is Recast's unwalkable area. The marking call writes only the triangles that pass
        // the slope test, so the rest must already hold zero.
        std::vector<unsigned char> areas(std::size_t(nt), 0);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt,
                                areas.data());
        rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid,
                             cfg.walkableClimb);
        // The filters change the walkable marks on the solid spans and must run before the compact
        // field is built, which keeps walkable spans only. This one can turn spans walkable and
        // the next two remove them, so it goes first.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
        rcCompactHeightfield* chf = rcAllocCompactHeightfield();
        rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf);
        // Erosion comes before the distance field and regions, so both see only the ground where
        // the agent's centre fits. A 2 m corridor is 10 cells wide and keeps about 4.
        rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
        // rcBuildRegions grows its regions from these distances, so this call has to come first.
        rcBuildDistanceField(&ctx, *chf);
        rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
        rcContourSet* contours = rcAllocContourSet();
        rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours);
        rcPolyMesh* mesh = rcAllocPolyMesh();
        rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh);
        rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
        rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                              *detail);
        // Copied out now because the mesh is freed before the iteration ends, while the counter is
        // set after the loop.
        polys = mesh->npolys;
        // rcBuildPolyMesh leaves polygon flags at zero, which Detour's default query filter
        // rejects, so each polygon gets the walkable flag here.
        std::vector<unsigned short> flags(std::size_t(mesh->npolys), kNavWalkable);
        // Zeroed fields mean no off-mesh connections and tile position 0, 0.
        dtNavMeshCreateParams params{};
        params.verts = mesh->verts;
        params.vertCount = mesh->nverts;
        params.polys = mesh->polys;
        params.polyAreas = mesh->areas;
        params.polyFlags = flags.data();
        params.polyCount = mesh->npolys;
        params.nvp = mesh->nvp;
        params.detailMeshes = detail->meshes;
        params.detailVerts = detail->verts;
        params.detailVertsCount = detail->nverts;
        params.detailTris = detail->tris;
        params.detailTriCount = detail->ntris;
        // Here the agent's size is in metres, unlike the cell counts in cfg.
        params.walkableHeight = 2.0f;
        params.walkableRadius = 0.5f;
        params.walkableClimb = 0.4f;
        // The polygon vertices are stored in cell units relative to the mesh's own minimum corner,
        // so bounds, cs and ch must match that mesh for positions to come out right.
        rcVcopy(params.bmin, mesh->bmin);
        rcVcopy(params.bmax, mesh->bmax);
        params.cs = cfg.cs;
        params.ch = cfg.ch;
        params.buildBvTree = true;
        unsigned char* data = nullptr;
        int size = 0;
        dtCreateNavMeshData(&params, &data, &size);
        // Detour allocated the block and handed it over, so it is returned through dtFree. This
        // and the frees below are part of the timed iteration.
        dtFree(data);
        rcFreePolyMeshDetail(detail);
        rcFreePolyMesh(mesh);
        rcFreeContourSet(contours);
        rcFreeCompactHeightfield(chf);
        rcFreeHeightField(solid);
    }
    state.counters["rooms"] = columns * rows;
    state.counters["polys"] = polys;
    state.counters["per_room"] = benchmark::Counter(
        double(columns * rows) * 1e-6,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RecastVoxelBuildRooms)
    ->ArgName("rooms")
    ->Arg(20)
    ->Arg(320)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// 40 agents spread over the rooms; with `oneTarget` every one of them converges on the same
// moving point (the worst case: one tight cluster), otherwise each chases a point moving
// around its own room, as enemies do while the hero is elsewhere.
void CrowdUpdate(benchmark::State& state, bool oneTarget) {
    Engine engine;
    auto& nav = engine.AddSystem<NavSystem>();
    nav.SetNavMesh(Dungeon(6, 5).Build());
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 40; ++i) {
        auto* o = engine.scene().CreateObject("enemy");
        // There are 30 rooms for 40 agents, so agents 30 to 39 share rooms 0 to 9 with the first
        // ten. The x offset of -1 or +1 keeps such a pair 2 m apart: agent 35 stands in room 5 at
        // x = 70 + 1.
        const int room = i % 30;
        o->SetPosition(Vec3((room % 6) * kPitch + float(i / 30) * 2 - 1, 0, (room / 6) * kPitch));
        auto& agent = o->AddComponent<NavMeshAgent>();
        agent.stoppingDistance = 0.5f;
        agents.push_back(&agent);
    }
    int frame = 0;
    for (auto _ : state) {
        // The angle grows by 0.02 rad an update. On a circle of 3 m radius the goal moves 0.06 m
        // each time, or 3 m/s at the 0.02 s step.
        const float a = float(frame++) * 0.02f;
        for (int i = 0; i < 40; ++i) {
            // Room 14 is column 2, row 2, centred on (28, 28). With a phase of zero all agents get
            // the same point; otherwise the phase differs by agent, so two in one room chase
            // different points.
            const int room = oneTarget ? 14 : i % 30;
            const float phase = oneTarget ? 0.0f : float(i);
            agents[i]->SetDestination(Vec3((room % 6) * kPitch + 3 * std::cos(a + phase), 0,
                                           (room / 6) * kPitch + 3 * std::sin(a + phase)));
        }
        // The navigation system is stepped directly, so no hooks or other systems of a full frame
        // are timed, only this step and the 40 new destinations.
        nav.OnPhysicsStep(0.02f);
    }
}
void BM_CrowdUpdate40Agents(benchmark::State& state) {
    CrowdUpdate(state, false);
}
void BM_CrowdUpdate40AgentsOneCluster(benchmark::State& state) {
    CrowdUpdate(state, true);
}
BENCHMARK(BM_CrowdUpdate40Agents)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CrowdUpdate40AgentsOneCluster)->Repetitions(5)->ReportAggregatesOnly(true);

// ---- the headless scenario

class ChaseTarget : public Component {
  public:
    Ref<GameObject> target;
    void Update() override {
        // The object must also carry a NavMeshAgent. Once the target is gone no new destination is
        // set.
        if (auto* t = target.Get()) GetComponent<NavMeshAgent>()->SetDestination(t->position());
    }
};

class WalkInCircles : public Component {
  public:
    float t = 0.0f;
    // The goal circles the middle of the 2 x 2 grid, (7, 7), at a radius of 9 m. On the diagonals
    // it lies inside a room, as at (13.4, 13.4), and between them it is outside all four, as at
    // (16, 7), so following it means entering rooms again and again.
    void FixedUpdate() override {
        t += 0.02f;
        const Vec3 to(kPitch * 0.5f + 9 * std::cos(t * 0.4f), 0,
                      kPitch * 0.5f + 9 * std::sin(t * 0.4f));
        const Vec3 at = gameObject().position();
        Vec3 step = to - at;
        // Caps a step at 0.2 m. The goal moves only 9 * 0.4 * 0.02 = 0.072 m a step, so the walker
        // catches up and then lands on it; shorter steps, zero included, are never normalised.
        if (glm::length(step) > 0.2f) step = glm::normalize(step) * 0.2f;
        GetComponent<CharacterController>()->Move(step);
    }
};

class EnterCounter : public Component {
  public:
    // One total shared by all the rooms' counters. Being static it outlives the engine, so the
    // scenario resets it before each run.
    static inline int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

void BM_Scenario10000Frames(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        auto& nav = engine.AddSystem<NavSystem>();
        engine.AddSystem<PhysicsWorld>();
        nav.SetNavMesh(Dungeon(2, 2).Build());
        Scene& scene = engine.scene();
        EnterCounter::enters = 0;
        for (int r = 0; r < 4; ++r) {
            auto* room = scene.CreateObject("room");
            // The same placing as Dungeon uses: r = 3 is at (14, 14). Each trigger box covers its
            // room's floor and leaves the corridors out, so crossing between rooms is an exit and
            // a new entry.
            room->SetPosition(Vec3((r % 2) * kPitch, 0, (r / 2) * kPitch));
            auto& box = room->AddComponent<BoxCollider>();
            box.size = Vec3(kRoom, 2, kRoom);
            box.isTrigger = true;
            room->AddComponent<EnterCounter>();
        }
        auto* hero = scene.CreateObject("hero");
        hero->SetLayer(3);
        hero->SetPosition(Vec3(0, 0, 0));
        hero->AddComponent<CharacterController>().radius = 0.4f;
        hero->AddComponent<WalkInCircles>();
        for (int i = 0; i < 12; ++i) {
            auto* enemy = scene.CreateObject("enemy");
            enemy->SetLayer(8);
            // Three enemies per room: i % 2 picks the column, i / 6 the row, and i % 3 spaces them
            // 1 m apart. Enemy 7 starts at (16, 15).
            enemy->SetPosition(Vec3((i % 2) * kPitch + 2, 0, (i / 6) * kPitch + float(i % 3)));
            auto& agent = enemy->AddComponent<NavMeshAgent>();
            agent.stoppingDistance = 1.0f;
            agent.SetSpeed(3.0f);
            enemy->AddComponent<CapsuleCollider>().radius = 0.4f;
            enemy->AddComponent<ChaseTarget>().target = hero;
        }
        std::vector<double> frameMicros;
        frameMicros.reserve(10000);
        for (int f = 0; f < 10000; ++f) {
            const auto t0 = std::chrono::steady_clock::now();
            engine.Frame(1.0 / 60.0);
            // The elapsed time is computed before push_back runs, so storing a sample is not part
            // of it.
            frameMicros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                    .count());
        }
        std::sort(frameMicros.begin(), frameMicros.end());
        // With 10,000 sorted samples the median is index 5000 and the 99th percentile index 9900,
        // which leaves 99 samples above it.
        state.counters["frame_median_us"] = frameMicros[frameMicros.size() / 2];
        state.counters["frame_p99_us"] = frameMicros[frameMicros.size() * 99 / 100];
        state.counters["frame_max_us"] = frameMicros.back();
        state.counters["trigger_enters"] = EnterCounter::enters;
    }
}
BENCHMARK(BM_Scenario10000Frames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vm
