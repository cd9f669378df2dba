// Start-up, as the player meets it: the game's executable started windowed (the offscreen
// video driver, the first screen) until its first frame is drawn, and headless until its first
// frame and until it has exited. Each run is a fresh process; the windowed runs share one
// cache folder, filled by a first untimed run, as every start after the first one does.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Launches the game as a child process and turns what it prints, and when it ends, into benchmark
// times. Both benchmarks point XDG folders at temporary directories through the environment, then
// call RunGame once per iteration. RunGame passes that environment on and hands back a Timing,
// whose first-frame time decides whether the loop goes on. The times collected go through Report,
// which adds medians as counters, and the folders are removed at the end.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Milliseconds from just before the spawn. A negative firstFrameMs marks a failed run: no spawn,
// no marker line, or a bad exit.
struct Timing {
    double firstFrameMs = -1.0;
    double exitMs = -1.0;
};

// Runs the game with `args`; times the "first frame drawn" line and the exit.
Timing RunGame(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string app = VM_APP_PATH;
    argv.push_back(app.data());
    // argv needs writable char pointers, so they point into these copies, which must neither move
    // nor change until the spawn.
    std::vector<std::string> copies = args;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Timing t;
    const auto start = Clock::now();
    pid_t child = 0;
    const int rc = posix_spawn(&child, app.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own write end, or the read loop below would never see end of file
    // after the child exits.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return {};
    }
    auto ms = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    std::string seen;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        seen.append(buffer, std::size_t(n));
        // Searches all the text so far, since one read may end in the middle of the marker. The
        // sign test keeps the time of the first sighting.
        if (t.firstFrameMs < 0 && seen.find("first frame drawn") != std::string::npos)
            t.firstFrameMs = ms();
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    t.exitMs = ms();
    // A crash or non-zero exit voids the run even if a frame was drawn; exitMs stays set.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) t.firstFrameMs = -1.0;
    return t;
}

fs::path Folder(const char* name) {
    const fs::path dir = fs::temp_directory_path() / (std::string(name) + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

// Sorts both vectors in place. The median is the element at size / 2: index 4 of 9 runs, the upper
// middle one for an even count, and 0 for none.
void Report(benchmark::State& state, std::vector<double>& firstFrame, std::vector<double>& exits) {
    auto median = [](std::vector<double>& v) {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["first_frame_ms"] = median(firstFrame);
    state.counters["exit_ms"] = median(exits);
}

void BM_WindowedStartToFirstFrame(benchmark::State& state) {
    const fs::path cache = Folder("vm_startup_cache_"), data = Folder("vm_startup_data_");
    // Must be set before RunGame, because the child receives this process's environment.
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const std::vector<std::string> args = {
        "--video-driver", "offscreen",           "--frames", "1", "--memory-save",
        "--no-vsync",     "--report-first-frame"};
    const Timing cold = RunGame(args);  // bakes the atlas and fills the cache
    std::vector<double> firstFrame, exits;
    for (auto _ : state) {
        const Timing t = RunGame(args);
        if (t.firstFrameMs < 0) {
            state.SkipWithError("the game did not draw a frame");
            break;
        }
        // Manual time is in seconds: 250 ms is passed as 0.25.
        state.SetIterationTime(t.firstFrameMs / 1000.0);
        firstFrame.push_back(t.firstFrameMs);
        exits.push_back(t.exitMs);
    }
    Report(state, firstFrame, exits);
    state.counters["cold_first_frame_ms"] = cold.firstFrameMs;
    fs::remove_all(cache);
    fs::remove_all(data);
}
BENCHMARK(BM_WindowedStartToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
    const fs::path data = Folder("vm_startup_data_");
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const std::vector<std::string> args = {"--headless", "--frames", "1", "--memory-save",
                                           "--report-first-frame"};
    std::vector<double> firstFrame, exits;
    for (auto _ : state) {
        const Timing t = RunGame(args);
        if (t.firstFrameMs < 0) {
            state.SkipWithError("the game did not run a frame");
            break;
        }
        // Here the iteration time is the whole run up to exit; the first frame appears only as a
        // counter.
        state.SetIterationTime(t.exitMs / 1000.0);
        firstFrame.push_back(t.firstFrameMs);
        exits.push_back(t.exitMs);
    }
    Report(state, firstFrame, exits);
    fs::remove_all(data);
}
BENCHMARK(BM_HeadlessStartToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

}  // namespace
