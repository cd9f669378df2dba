// vaultmire-soak: plays many levels in one process, the way a long session does (level after
// level, back to the menu between them), and reports resident memory as it goes. Headless, on a
// memory store; scripts/soak builds and runs it.
//   vaultmire-soak [LEVELS]   (default 300; levels 1 to 30 in turn)
#include "root/Game.h"
#include "dungeon/ManagerDung.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "root/RunAutopilot.h"
#include "dungeon/ManagerDung.h"

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr double kMaxLevelSeconds = 600.0;  // of game time, before a level counts as stuck
constexpr int kMenuFrames = 120;            // between two levels, as a player in the menu

double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0;
    while (status >> key)
        if (key == "VmRSS:") status >> kb;
    return kb / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);  // as the game does (see app/main.cpp)
    const int levels = argc > 1 ? std::atoi(argv[1]) : 300;
    if (levels < 1) {
        std::fprintf(stderr, "vaultmire-soak: LEVELS must be 1 or more\n");
        return 2;
    }
    vm::GameOptions options;
    options.memoryStore = true;
    options.logToFile = false;
    std::string error;
    auto game = vm::Game::Boot(options, error);
    if (!game) {
        std::fprintf(stderr, "vaultmire-soak: %s\n", error.c_str());
        return 2;
    }
    vm::LogOptions quiet;
    quiet.level = vm::LogLevel::Warning;
    vm::Log::Init(quiet);
    vm::Engine& engine = game->engine();
    vm::ManagerDung* manager = vm::ManagerDung::Instance();
    manager->lvl.SetValue(30);  // every level open, as a player who has come that far
    bool completed = false;
    vm::Subscription done = vm::ManagerDung::OnCompleteLvl.Subscribe([&] { completed = true; });

    const double atBoot = ResidentMb();
    double afterFirstRound = 0.0;
    int finished = 0;
    const auto start = std::chrono::steady_clock::now();
    std::printf("soak: boot RSS %.1f MB\n", atBoot);
    for (int i = 0; i < levels; ++i) {
        const int lvl = i % 30 + 1;
        completed = false;
        if (!vm::StartLevelRun(lvl)) {
            std::fprintf(stderr, "vaultmire-soak: level %d did not start\n", lvl);
            return 1;
        }
        vm::RunAutopilot pilot;
        for (int f = 0; f < int(kMaxLevelSeconds / kStep) && !completed; ++f) {
            pilot.Tick(float(kStep));
            engine.Frame(kStep);
        }
        finished += completed ? 1 : 0;
        manager->DestroyDung();  // back to the menu
        engine.RunFrames(kMenuFrames, kStep);
        if (i == 29) afterFirstRound = ResidentMb();
        if ((i + 1) % 30 == 0 || i + 1 == levels) {
            std::printf("soak: %d levels (%d finished), %zu objects, RSS %.1f MB\n", i + 1,
                        finished, engine.scene().ObjectCount(), ResidentMb());
            std::fflush(stdout);
        }
    }
    const double atEnd = ResidentMb();
    const double minutes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60.0;
    std::printf(
        "soak: %d levels in %.1f min, %d finished; RSS boot %.1f MB, after the first 30 "
        "levels %.1f MB, at the end %.1f MB",
        levels, minutes, finished, atBoot, afterFirstRound, atEnd);
    if (afterFirstRound > 0.0)
        std::printf(" (%+.1f %% since the first 30)", (atEnd / afterFirstRound - 1.0) * 100.0);
    std::printf("\n");
    return finished == levels ? 0 : 1;
}
