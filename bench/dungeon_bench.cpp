// The dungeon: building a level (layout, scene objects, navigation mesh, InitRooms and the
// pickups' placement) per level and for all 30, and the resident memory of a built level and
// of 100 build and destroy cycles.
#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/layout/DungeonBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Store.h"
#include "platform/tween/TweenSystem.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace vm {
namespace {

// Resident set size in MB (Linux /proc/self/statm).
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * 4096.0 / (1024.0 * 1024.0);
}

struct World {
    World() {
        Store::Install(std::make_unique<MemoryStore>());
        engine.AddSystem<TweenSystem>();
        engine.AddSystem<NavSystem>();
        engine.AddSystem<PhysicsWorld>();
        manager = &engine.scene().CreateObject("ManagerDung")->AddComponent<ManagerDung>();
        engine.scene().CreateObject("GameDataCenter")->AddComponent<GameDataCenter>();
        manager->EnsureBuilders();
    }
    ~World() { Store::Install(nullptr); }

    void Build(int lvl) {
        manager->SetCurrentDung(manager->dungs[std::size_t(lvl - 1)]);
        if (!manager->GenerateDungNow()) std::abort();
    }
    void Destroy() {
        manager->DestroyDung();
        engine.Frame(1.0 / 60.0);  // the destroys flush at the end of a frame
    }

    Engine engine;
    ManagerDung* manager = nullptr;
};

void BM_BuildLevel(benchmark::State& state) {
    World w;
    const int lvl = int(state.range(0));
    for (auto _ : state) {
        w.Build(lvl);
        state.PauseTiming();
        state.counters["rooms"] = double(w.manager->rooms.size());
        state.counters["objects"] = double(w.engine.scene().ObjectCount());
        w.Destroy();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildLevel)
    ->DenseRange(1, 30)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BuildAllThirtyLevels(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        for (int lvl = 1; lvl <= 30; ++lvl) {
            w.Build(lvl);
            state.PauseTiming();
            w.Destroy();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BuildAllThirtyLevels)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Resident memory: one built level (the largest, 12) over the empty world, then 100 build and
// destroy cycles of every level in turn.
void BM_MemoryBuildDestroyCycles(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        const double base = ResidentMb();
        w.Build(12);
        const double built = ResidentMb();
        w.Destroy();
        const double afterFirst = ResidentMb();
        for (int i = 0; i < 100; ++i) {
            w.Build(1 + i % 30);
            w.Destroy();
        }
        const double after = ResidentMb();
        state.counters["level_MB"] = built - base;
        state.counters["after1_MB"] = afterFirst - base;
        state.counters["after100_MB"] = after - base;
        std::printf(
            "resident: empty %.1f MB, level 12 built %.1f MB, destroyed %.1f MB, after 100 "
            "cycles %.1f MB\n",
            base, built, afterFirst, after);
    }
}
BENCHMARK(BM_MemoryBuildDestroyCycles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vm
