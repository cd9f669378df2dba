// Frame cost of the bare engine: 2,000 objects with five components whose hooks do nothing.
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

namespace {

// DoNotOptimize makes the otherwise empty hook touch its own pointer, so the compiler has to keep
// the body.
struct Idle : vm::Component {
    void Update() override { benchmark::DoNotOptimize(this); }
};

void BM_FrameOver2000ObjectsWithFiveComponents(benchmark::State& state) {
    vm::Engine engine;
    for (int i = 0; i < 2000; ++i) {
        auto* o = engine.scene().CreateObject("o");
        for (int c = 0; c < 5; ++c) o->AddComponent<Idle>();
    }
    // One frame runs before timing, so one-off work over the 10,000 new components stays out of
    // the measurement.
    engine.Frame(1.0 / 60.0);
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.counters["components"] = double(engine.scene().ComponentCount());
}
BENCHMARK(BM_FrameOver2000ObjectsWithFiveComponents)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroyObjects(benchmark::State& state) {
    vm::Engine engine;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            auto* o = engine.scene().CreateObject("o");
            o->AddComponent<Idle>();
            engine.scene().Destroy(o);
        }
        // The frame is timed too: destroyed objects are flushed at its end, so each iteration
        // covers 100 whole lifetimes.
        engine.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_CreateAndDestroyObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
