/*
 * Answers time queries from whichever TimeState is bound; advancing that state is left to its
 * owner.
 */
#include "platform/engine/Time.h"

#include <algorithm>

namespace vm {
namespace {
TimeState gDefaultState;
TimeState* gState = &gDefaultState;
}  // namespace

TimeState& Time::State() { return *gState; }
// Null returns to the default state, so gState is never null. The pointer is not owned: a bound
// state must outlive its binding.
void Time::Bind(TimeState* state) { gState = state ? state : &gDefaultState; }

float Time::DeltaTime() {
    return gState->inPhysicsStep ? float(gState->fixedStep) : gState->deltaTime;
}
float Time::UnscaledDeltaTime() { return gState->unscaledDeltaTime; }
float Time::FixedDeltaTime() { return float(gState->fixedStep); }
float Time::TimeScale() { return gState->timeScale; }
// In this argument order a NaN scale also becomes 0.
void Time::SetTimeScale(float scale) { gState->timeScale = std::max(0.0f, scale); }
int64_t Time::FrameCount() { return gState->frameCount; }
double Time::GameTime() { return gState->gameTime; }
double Time::RealTime() { return gState->realTime; }
DateTime Time::Now() { return gState->clock->Now(); }
void Time::SetClock(std::shared_ptr<IClock> clock) {
    gState->clock = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace vm
