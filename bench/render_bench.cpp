// Render submission for a busy level (30 rooms of floor and walls, 40 characters, 100
// pickups): the CPU side of a frame, gathered and counted with the null renderer, and the
// same frame submitted to OpenGL through the offscreen SDL driver (skipped without GL).
// Frames per second of the windowed build are measured with the game binary itself:
//   taskset -c 0,1 vaultmire --scene busy --video-driver offscreen --no-vsync --frames 600
#include "platform/engine/Engine.h"
#include "platform/gl/GlHeaders.h"
#include "platform/render/DesktopWindow.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderSystem.h"
#include "root/TestScene.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace vm {
namespace {

void Report(benchmark::State& state, const Scene& scene, const DrawStats& stats) {
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["triangles"] = stats.triangles;
    state.counters["objects"] = double(scene.ObjectCount());
}

// Posing, gathering and batching, as every frame does before any GL call.
void BM_RenderSubmissionCpu(benchmark::State& state) {
    Engine engine;
    NullRenderer renderer;
    const FixedCamera camera = BuildBusyLevel(engine.scene());
    RenderSystem& render = engine.AddSystem<RenderSystem>(renderer);
    render.SetCameraSource(&camera);
    engine.RunFrames(2);
    for (auto _ : state) {
        render.OnRender();
        benchmark::DoNotOptimize(renderer.stats().drawCalls);
    }
    Report(state, engine.scene(), renderer.stats());
}
BENCHMARK(BM_RenderSubmissionCpu)->Unit(benchmark::kMicrosecond);

// The same, plus the GL submission (instance upload and draw calls) at 1280x720. The GPU work
// (llvmpipe rasterising) is finished outside the timed part.
void BM_RenderSubmissionGl(benchmark::State& state) {
    WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    options.videoDriver = "offscreen";
    std::string why;
    auto window = DesktopWindow::Open(options, &why);
    if (!window) {
        state.SkipWithError(("no GL: " + why).c_str());
        return;
    }
    {
        GlRenderer renderer;
        Engine engine;
        const FixedCamera camera = BuildBusyLevel(engine.scene());
        RenderSystem& render = engine.AddSystem<RenderSystem>(renderer);
        render.SetCameraSource(&camera);
        render.SetViewport(window->DrawableViewport());
        engine.RunFrames(2);
        glFinish();
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            render.OnRender();
            glFlush();
            const auto end = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            window->Swap();
            glFinish();
        }
        Report(state, engine.scene(), renderer.stats());
    }
}
BENCHMARK(BM_RenderSubmissionGl)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vm
