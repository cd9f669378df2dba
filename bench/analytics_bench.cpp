// The analytics client's costs on the frame thread and over the wire. Targets: logging one
// event, its durable write included (a pending store write, committed once a frame: one frame
// here is 10 events), at most 5 us median; a 1,000-event backlog delivered to a local server
// in at most 2 s.

#include "platform/engine/Log.h"
#include "platform/services/LocalEventServer.h"
#include "platform/services/analytics/AnalyticsClient.h"
#include "platform/services/analytics/TransferConsent.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/Store.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const vm::Secret kKey{"0123456789abcdef0123456789abcdef"};

// A save file of its own, installed as the game's store.
class BenchSave {
  public:
    explicit BenchSave(const char* name) {
        vm::Log::SetLevel(vm::LogLevel::Error);
        dir_ = fs::temp_directory_path() / (std::string(name) + std::to_string(getpid()));
        fs::remove_all(dir_);
        vm::Store::Install(vm::SqliteStore::Open(dir_ / "save.db"));
    }
    ~BenchSave() {
        vm::Store::Install(nullptr);
        fs::remove_all(dir_);
    }

  private:
    fs::path dir_;
};

void BM_LogEventWithFrameCommit(benchmark::State& state) {
    BenchSave save("vm_analytics_log_");
    vm::AnalyticsClient client;  // no address: everything stays in the durable queue
    client.TrackSessionEvents(true);
    client.Initialize(kKey);
    int32_t i = 0;
    for (auto _ : state) {
        client.LogEvent("Level_Start", {{"Level", i}});
        if (++i % state.range(0) == 0) client.Pump();  // the frame's one commit
    }
    client.Shutdown();
}
// Arg: events per frame (one commit each).
BENCHMARK(BM_LogEventWithFrameCommit)->Arg(1)->Arg(10)->Repetitions(10)->ReportAggregatesOnly(true);

// Log alone: the event's upload form and its pending store write; the frame's commit is
// measured above.
void BM_LogEvent(benchmark::State& state) {
    BenchSave save("vm_analytics_logonly_");
    vm::AnalyticsClientOptions options;
    options.maxQueued = 100000000;  // the queue never fills here: that is the drop case below
    vm::AnalyticsClient client(options);
    client.Initialize(kKey);
    int32_t i = 0;
    for (auto _ : state) client.LogEvent("Level_Start", {{"Level", i++}});
    client.Shutdown();
}
BENCHMARK(BM_LogEvent)->Repetitions(10)->ReportAggregatesOnly(true);

// Log with a full queue (offline for long): each event also drops the oldest.
void BM_LogEventIntoAFullQueue(benchmark::State& state) {
    BenchSave save("vm_analytics_full_");
    vm::AnalyticsClientOptions options;
    options.maxQueued = 1000;
    vm::AnalyticsClient client(options);
    client.Initialize(kKey);
    int32_t i = 0;
    for (auto _ : state) client.LogEvent("Level_Start", {{"Level", i++}});
    client.Shutdown();
}
BENCHMARK(BM_LogEventIntoAFullQueue)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_UploadThousandEventBacklog(benchmark::State& state) {
    vm::test::LocalEventServer server;
    for (auto _ : state) {
        state.PauseTiming();
        BenchSave save("vm_analytics_upload_");
        vm::Store::Get().SetInt(vm::kAgreeTransferDataKey, 0);
        vm::AnalyticsClientOptions options;
        options.upload.backoffBase = 10ms;
        vm::AnalyticsClient client(options);
        client.SetServerUrl(server.Url());
        client.Initialize(kKey);
        for (int32_t e = 0; e < 1000; ++e) client.LogEvent("Stats", {{"Power", e}});
        client.Pump();
        vm::Store::Get().SetInt(vm::kAgreeTransferDataKey, 1);
        state.ResumeTiming();
        while (client.QueuedCount() > 0) {
            client.Pump();
            std::this_thread::sleep_for(1ms);  // a frame
        }
        state.PauseTiming();
        client.Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UploadThousandEventBacklog)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
