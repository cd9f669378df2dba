// The save file's costs: a write (the game writes through on every assignment) and a save
// (the quests save after every counted deed). Targets: a write at most 2 us, a save at most
// 0.1 ms at the 99th percentile.

#include "platform/engine/Log.h"
#include "platform/store/SqliteStore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A save file shaped like a player's: a couple of hundred keys, one of them a quest list.
class BenchStore {
  public:
    BenchStore() {
        vm::Log::SetLevel(vm::LogLevel::Warning);
        dir_ = fs::temp_directory_path() / ("vm_store_bench_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        store_ = vm::SqliteStore::Open(dir_ / "save.db");
        for (int i = 0; i < 200; ++i) store_->SetInt("Key" + std::to_string(i), i);
        store_->SetString("Quests", std::string(600, 'q'));
        (void)store_->Save();
    }
    ~BenchStore() {
        store_.reset();
        fs::remove_all(dir_);
    }
    vm::SqliteStore& operator*() { return *store_; }

  private:
    fs::path dir_;
    std::unique_ptr<vm::SqliteStore> store_;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("Key" + std::to_string(i));
    return keys;
}

void BM_SetInt(benchmark::State& state) {
    BenchStore bench;
    const auto keys = Keys(16);
    std::int32_t value = 0;
    for (auto _ : state) {
        (*bench).SetInt(keys[static_cast<std::size_t>(value) & 15], value);
        ++value;
    }
    (void)(*bench).Save();
}
BENCHMARK(BM_SetInt);

void BM_SetStringSmall(benchmark::State& state) {
    BenchStore bench;
    const auto keys = Keys(16);
    const std::string values[] = {"English", "Français", "Deutsch", "Español"};
    std::size_t i = 0;
    for (auto _ : state) {
        (*bench).SetString(keys[i & 15], values[i & 3]);
        ++i;
    }
    (void)(*bench).Save();
}
BENCHMARK(BM_SetStringSmall);

void BM_GetInt(benchmark::State& state) {
    BenchStore bench;
    const auto keys = Keys(16);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize((*bench).GetInt(keys[i++ & 15]));
}
BENCHMARK(BM_GetInt);

// Five writes (a deed: the quest list, gold and a few counters), then one timed Save.
// Reports the percentiles of the Save times as counters, in microseconds.
void BM_SaveAfterFiveWrites(benchmark::State& state) {
    BenchStore bench;
    const auto keys = Keys(200);
    std::vector<double> micros;
    micros.reserve(200000);
    std::int32_t deed = 0;
    for (auto _ : state) {
        for (int w = 0; w < 4; ++w) {
            (*bench).SetInt(keys[static_cast<std::size_t>(deed * 4 + w) % keys.size()], deed);
        }
        (*bench).SetString("Quests", std::string(600, static_cast<char>('a' + deed % 26)));
        ++deed;
        const auto start = std::chrono::steady_clock::now();
        const bool saved = (*bench).Save();
        const auto end = std::chrono::steady_clock::now();
        if (!saved) state.SkipWithError("save failed");
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) {
        return micros.empty() ? 0.0
                              : micros[static_cast<std::size_t>(q * double(micros.size() - 1))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["p999_us"] = at(0.999);
    state.counters["max_us"] = micros.empty() ? 0.0 : micros.back();
}
BENCHMARK(BM_SaveAfterFiveWrites)->UseManualTime()->Iterations(20000);

}  // namespace
