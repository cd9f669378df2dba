#pragma once
// Game time, real time and the local date, as the frame loop sees them.
//
// Game time is real time multiplied by the time scale: at scale 0 game time stands still
// (no physics steps, DeltaTime() is 0) while frames, real-time timers and UI input go on.
// Inside a physics-step hook DeltaTime() is the fixed step.

#include "platform/engine/Clock.h"

#include <cstdint>
#include <memory>

namespace vm {

struct TimeState {
    double fixedStep = 0.02;       // seconds of game time per physics step
    float timeScale = 1.0f;
    float deltaTime = 0.0f;        // game seconds of the current frame
    float unscaledDeltaTime = 0.0f;
    double gameTime = 0.0;         // game seconds since start
    double realTime = 0.0;         // real seconds since start
    int64_t frameCount = 0;        // frames begun so far (the first frame is 1)
    bool inPhysicsStep = false;
    std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeScale();
    // Clamped to >= 0.
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
    static double GameTime();
    static double RealTime();

    // The local date and time, and today's local midnight, from the injectable clock.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    static void SetClock(std::shared_ptr<IClock> clock);

    // The state the accessors read: the running engine's, or a default one.
    static TimeState& State();
    static void Bind(TimeState* state);
};

}  // namespace vm
