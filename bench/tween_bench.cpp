// Tween update cost: one tween pass over 10,000 running tweens on live objects.
// Target: at most 1 ms per frame (median), release build.
//
// Run (the median is the figure):
//   build/release/bench/tween_bench --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true

#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace vm {
namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

enum class Mix { Moves, Values, Mixed };

// Endless yoyo tweens so every one of them is still running in every measured frame.
void StartTweens(Scene& scene, Mix mix, std::vector<float>& sink) {
    sink.assign(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        const bool move = mix == Mix::Moves || (mix == Mix::Mixed && i % 2 == 0);
        if (move) {
            GameObject* o = scene.CreateObject("mover");
            Tween::Move(o, Vec3(float(i % 100), 1.0f, float(i / 100)), 1.0f + float(i % 7) * 0.1f)
                .SetEase(Ease(i % 31))
                .SetLoops(kInfiniteLoops, LoopType::Yoyo);
        } else {
            float* out = &sink[std::size_t(i)];
            Tween::Value(0.0f, 1.0f, 0.5f + float(i % 5) * 0.1f, [out](float v) {
                *out = v;
            }).SetLoops(kInfiniteLoops, LoopType::Yoyo);
        }
    }
}

void BM_TweenPass(benchmark::State& state, Mix mix) {
    Engine engine;
    auto& tweens = engine.AddSystem<TweenSystem>();
    std::vector<float> sink;
    StartTweens(engine.scene(), mix, sink);
    tweens.Update(kFrame, kFrame);  // the tweens begin
    for (auto _ : state) {
        tweens.Update(kFrame, kFrame);
        benchmark::ClobberMemory();
    }
    state.counters["tweens"] = double(tweens.ActiveCount());
    benchmark::DoNotOptimize(sink.data());
}

BENCHMARK_CAPTURE(BM_TweenPass, moves_10k, Mix::Moves)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TweenPass, values_10k, Mix::Values)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TweenPass, mixed_10k, Mix::Mixed)->Unit(benchmark::kMicrosecond);

// A whole engine frame (the other phases are empty) with 10,000 mixed tweens.
void BM_EngineFrameWithTweens(benchmark::State& state) {
    Engine engine;
    engine.AddSystem<TweenSystem>();
    std::vector<float> sink;
    StartTweens(engine.scene(), Mix::Mixed, sink);
    engine.Frame(kFrame);
    for (auto _ : state) engine.Frame(kFrame);
    benchmark::DoNotOptimize(sink.data());
}
BENCHMARK(BM_EngineFrameWithTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vm
