// Synthesis of every sound of the game at start-up (24 effects and the looping music).
// Target: well under 100 ms in all (release build).
#include "platform/audio/SoundBank.h"
#include "platform/content/ContentRoot.h"
#include "platform/engine/Log.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SynthesiseAllSounds(benchmark::State& state) {
    vm::Log::SetLevel(vm::LogLevel::Warning);
    const vm::ContentRoot root(VM_CONTENT_DIR);
    for (auto _ : state) {
        auto bank = vm::SoundBank::Load("audio/sounds.json", {}, root);
        if (!bank) state.SkipWithError(bank.ErrorText().c_str());
        benchmark::DoNotOptimize(bank);
    }
}
BENCHMARK(BM_SynthesiseAllSounds)->Unit(benchmark::kMillisecond);

}  // namespace
