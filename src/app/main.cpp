// Vaultmire: the game's entry point.
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"Vaultmire"};
    bool headless = false;
    int frames = 180;
    app.add_flag("--headless", headless, "Run without a window (null renderer and audio)");
    app.add_option("--frames", frames, "Frames to run headless before quitting");
    CLI11_PARSE(app, argc, argv);

    vm::Log::Init({});
    const auto start = std::chrono::steady_clock::now();
    vm::EngineOptions options;
    options.headless = true;
    vm::Engine engine(options);
    engine.RunFrames(frames, 1.0 / 60.0);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("Vaultmire headless: %d frames, %zu objects, %.1f ms\n", frames,
                engine.scene().ObjectCount(), ms);
    return 0;
}
