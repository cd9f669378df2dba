// The busiest level as the player gets it: the game booted as the executable boots it (full
// content, every manager and screen), level 12 started through the level map's path and set
// up, then one whole logic frame (hooks, physics, navigation, tweens, animation, the null
// renderer) with nobody awake, with every enemy chasing behind closed gates, and with every gate
// open so that all of them reach the hero. And building a level with the full content loaded
// (templates, managers and screens as the boot leaves them): layout, objects, navigation mesh,
// rooms and pickups.
#include "root/Game.h"
#include "dungeon/Gate.h"
#include "dungeon/ManagerDung.h"
#include "enemies/Enemy.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "player/Player.h"
#include "dungeon/ManagerDung.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace vm {
namespace {

constexpr double kStep = 1.0 / 60.0;

enum class Awake { Nobody, All, AllGatesOpen };

struct Level12 {
    std::unique_ptr<Game> game;

    explicit Level12(Awake awake) {
        GameOptions options;
        options.memoryStore = true;
        options.logToFile = false;
        std::string error;
        game = Game::Boot(options, error);
        if (!game) {
            Log::Error("boot: {}", error);
            std::abort();
        }
        Random::Seed(12);  // the same enemy groups in every repetition
        ManagerDung::Instance()->lvl.SetValue(12);
        if (!StartLevelRun(12)) std::abort();
        engine().RunFrames(int(5.0 / kStep), kStep);  // the loading screen and the set-up
        Player& hero = *Player::Instance();
        hero.isImmortal = true;  // the fight goes on for the whole measurement
        if (awake == Awake::Nobody) return;
        if (awake == Awake::AllGatesOpen)
            for (Gate* gate : engine().scene().FindObjectsOfType<Gate>()) gate->OpenGate();
        for (const Ref<Enemy>& e : ManagerDung::Instance()->enemies)
            if (Enemy* enemy = e.Get()) {
                enemy->hp = enemy->hpMax = 1.0e9f;  // nobody dies: the count stays the same
                enemy->OnAgro();
            }
        engine().RunFrames(int(3.0 / kStep), kStep);  // into the chase
    }
    Engine& engine() { return game->engine(); }
};

void BM_Level12Frame(benchmark::State& state) {
    Level12 level(Awake(state.range(0)));
    for (auto _ : state) level.engine().Frame(kStep);
    ManagerDung& manager = *ManagerDung::Instance();
    state.counters["rooms"] = double(manager.rooms.size());
    state.counters["enemies"] = double(manager.enemies.size());
    state.counters["components"] = double(level.engine().scene().ComponentCount());
}
BENCHMARK(BM_Level12Frame)
    ->ArgName("awake_gates")
    ->Arg(int(Awake::Nobody))
    ->Arg(int(Awake::All))
    ->Arg(int(Awake::AllGatesOpen))
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The booted game, the level map's manager, and a level built and destroyed at will.
struct BootedGame {
    std::unique_ptr<Game> game;
    ManagerDung* manager = nullptr;

    BootedGame() {
        GameOptions options;
        options.memoryStore = true;
        options.logToFile = false;
        std::string error;
        game = Game::Boot(options, error);
        if (!game) {
            Log::Error("boot: {}", error);
            std::abort();
        }
        game->engine().RunFrames(2, kStep);  // the main scene's first starts
        manager = ManagerDung::Instance();
        if (!manager->EnsureBuilders()) std::abort();
    }
    void Build(int lvl) {
        manager->SetCurrentDung(manager->dungs[std::size_t(lvl - 1)]);
        if (!manager->GenerateDungNow()) std::abort();
    }
    void Destroy() {
        manager->DestroyDung();
        game->engine().Frame(kStep);  // the destroys flush at the end of a frame
    }
};

void BM_BuildLevelFullContent(benchmark::State& state) {
    BootedGame booted;
    const int lvl = int(state.range(0));
    for (auto _ : state) {
        booted.Build(lvl);
        state.PauseTiming();
        state.counters["rooms"] = double(booted.manager->rooms.size());
        state.counters["objects"] = double(booted.game->engine().scene().ObjectCount());
        booted.Destroy();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildLevelFullContent)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(12)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vm
