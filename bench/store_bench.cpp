// The save file's costs: a write (the game writes through on every assignment) and a save
// (the quests save after every counted deed). Targets: a write at most 2 us; a save at most
// 0.1 ms at the 99th percentile, 0.2 ms at the 99.9th, and none above 1 ms in 100,000 (the
// log's checkpoints run on a worker thread, away from the Save).

#include "platform/engine/Log.h"
#include "platform/store/SqliteStore.h"

#include <benchmark/benchmark.h>
#include <time.h>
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

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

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
    micros.reserve(100000);
    std::vector<double> cpuMicros;  // the same saves in the thread's CPU time
    cpuMicros.reserve(100000);
    std::int32_t deed = 0;
    int waits = 0, waiting = 0;
    for (auto _ : state) {
        for (int w = 0; w < 4; ++w) {
            (*bench).SetInt(keys[static_cast<std::size_t>(deed * 4 + w) % keys.size()], deed);
        }
        (*bench).SetString("Quests", std::string(600, static_cast<char>('a' + deed % 26)));
        ++deed;
        const double cpuStart = ThreadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        const bool saved = (*bench).Save();
        const auto end = std::chrono::steady_clock::now();
        if (!saved) state.SkipWithError("save failed");
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
        // A save over 1 ms that used little CPU was waiting: for its core (another program on
        // it) or for the file system (a journal commit of anyone's sync). Counted apart.
        const double cpuSeconds = ThreadCpuSeconds() - cpuStart;
        cpuMicros.push_back(cpuSeconds * 1e6);
        if (seconds > 1e-3 && cpuSeconds < 0.5e-3) ++waiting;
        // The game's deeds are frames apart, time enough for a checkpoint to catch up so that
        // the log starts over; saves back to back with none would only grow the log. So the
        // loop waits (untimed) for one under way, as the frames between two deeds would.
        if ((*bench).CheckpointBusy()) {
            (*bench).WaitForCheckpoint();
            ++waits;
        }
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
    state.counters["over_1ms"] =
        double(std::count_if(micros.begin(), micros.end(), [](double us) { return us > 1000.0; }));
    state.counters["checkpoints"] = (*bench).CheckpointsRun();
    state.counters["waits"] = waits;
    state.counters["over_1ms_waiting"] = waiting;
    std::sort(cpuMicros.begin(), cpuMicros.end());
    state.counters["cpu_p999_us"] = cpuMicros[std::size_t(0.999 * double(cpuMicros.size() - 1))];
    state.counters["cpu_max_us"] = cpuMicros.back();
    std::error_code ec;
    const auto wal = fs::file_size((*bench).Path().string() + "-wal", ec);
    state.counters["wal_MB"] = ec ? 0.0 : double(wal) / (1024.0 * 1024.0);
}
BENCHMARK(BM_SaveAfterFiveWrites)->UseManualTime()->Iterations(100000);

}  // namespace
