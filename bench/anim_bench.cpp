// Animation update of the busiest level: 60 controllers in their attack loops, each with a
// key-frame event bound to a hook. Target: at most 20 us per update (release build).
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <benchmark/benchmark.h>

namespace {

class HitCounter : public vm::Component {
  public:
    int hits = 0;
    void Awake() override {
        BindAnimationEvent("Attack", [this] { ++hits; });
    }
};

void BM_AnimationUpdate60Controllers(benchmark::State& state) {
    vm::Log::SetLevel(vm::LogLevel::Warning);
    vm::Engine engine;
    auto& system = engine.AddSystem<vm::AnimationSystem>();
    auto controller =
        vm::LoadAnimatorControllerFile(std::string(VM_CONTENT_DIR) + "/anim/sample.json");
    std::vector<HitCounter*> counters;
    for (int i = 0; i < 60; ++i) {
        auto* o = engine.scene().CreateObject("enemy");
        counters.push_back(&o->AddComponent<HitCounter>());
        auto& a = o->AddComponent<vm::Animator>();
        a.SetController(controller);
        a.SetBool("Attack", true);
        a.SetBool("Move", i % 3 == 0);
        // Fast attackers: several hits a second across the crowd.
        a.SetFloat("SpeedAttack", 2.0f + 0.05f * float(i));
        a.Play("Attack", float(i) / 60.0f);
    }
    for (auto _ : state) system.OnAnimation(1.0f / 60.0f);
    int hits = 0;
    for (auto* c : counters) hits += c->hits;
    state.counters["eventsPerUpdate"] =
        benchmark::Counter(double(hits) / double(state.iterations()));
}
BENCHMARK(BM_AnimationUpdate60Controllers)->Unit(benchmark::kMicrosecond);

}  // namespace
