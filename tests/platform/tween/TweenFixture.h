#pragma once
// A running engine with a tween system, and helpers that advance it by whole frames.

#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vm {

class TweenTest : public ::testing::Test {
  protected:
    static constexpr double kStep = 0.05;

    Engine engine;
    TweenSystem& tweens = engine.AddSystem<TweenSystem>();
    Scene& scene = engine.scene();

    GameObject* Make(const char* name = "object") { return scene.CreateObject(name); }

    // The frame in which tweens created so far begin (they read their start values there).
    void Begin() { engine.Frame(kStep); }
    // Frames totalling `seconds` of real time (game time follows the time scale).
    void Run(double seconds) {
        const int frames = int(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) engine.Frame(kStep);
    }
};

// A component whose float property records every write (a stand-in for an image's alpha).
class Faded : public Component {
  public:
    float alpha = 1.0f;
    int writes = 0;
    float Get() const { return alpha; }
    void Set(float a) {
        alpha = a;
        ++writes;
    }
};

inline constexpr PropertyKey kAlpha{"alpha"};

inline TweenHandle Fade(Faded& f, float end, float duration) {
    return Tween::To<float>(
               &f, kAlpha, [&f] { return f.Get(); }, [&f](float a) { f.Set(a); }, end, duration)
        .SetEase(Ease::Linear);
}

}  // namespace vm
