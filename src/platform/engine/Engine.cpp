#include "platform/engine/Engine.h"

#include "platform/engine/Assert.h"

#include <algorithm>

namespace vm {
namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    VM_ASSERT(gCurrent == nullptr);  // one engine at a time
    gCurrent = this;
    time_.fixedStep = options_.fixedStep;
    if (options_.clock) time_.clock = options_.clock;
    Time::Bind(&time_);
    scene_ = std::make_unique<Scene>();
}

Engine::~Engine() {
    Quit();
    // OnDestroy hooks may still reach the systems and the scene (Destroy(...) of a linked
    // object): run them while both are whole, then let go of the emptied scene.
    scene_->DestroyAll();
    scene_.reset();
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) it->reset();
    systems_.clear();
    Time::Bind(nullptr);
    gCurrent = nullptr;
}

Engine& Engine::Current() {
    VM_ASSERT(gCurrent != nullptr);
    return *gCurrent;
}

bool Engine::HasCurrent() { return gCurrent != nullptr; }

void Engine::Frame(double realDeltaSeconds) {
    const double real = std::max(0.0, realDeltaSeconds);
    time_.unscaledDeltaTime = float(real);
    time_.deltaTime = float(real * time_.timeScale);
    time_.realTime += real;
    time_.frameCount += 1;

    scene_->RunPendingStarts();
    for (auto& s : systems_) s->OnInput();

    // Accumulate in double from the real step: summing the float frame time drifts, and a
    // frame as long as the physics step would now and then run no step.
    physicsAccumulator_ += real * double(time_.timeScale);
    int steps = 0;
    while (physicsAccumulator_ + 1e-9 >= time_.fixedStep && time_.fixedStep > 0.0) {
        if (steps == options_.maxPhysicsStepsPerFrame) {
            physicsAccumulator_ = 0.0;  // drop the backlog rather than spiral
            break;
        }
        physicsAccumulator_ -= time_.fixedStep;
        time_.inPhysicsStep = true;
        scene_->RunFixedUpdate();
        for (auto& s : systems_) s->OnPhysicsStep(float(time_.fixedStep));
        time_.inPhysicsStep = false;
        ++steps;
    }

    time_.gameTime += double(time_.deltaTime);
    scene_->RunUpdate();
    for (auto& s : systems_) s->OnTweens(time_.deltaTime, time_.unscaledDeltaTime);
    scene_->AdvanceDelayedDestroys(time_.deltaTime);
    for (auto& s : systems_) s->OnAnimation(time_.deltaTime);
    scene_->RunLateUpdate();
    for (auto& s : systems_) s->OnRender();
    scene_->FlushDestroys();
    for (auto& s : systems_) s->OnFrameEnd();
}

void Engine::RunFrames(int count, double frameSeconds) {
    for (int i = 0; i < count && !quitRequested_; ++i) Frame(frameSeconds);
}

void Engine::Quit() {
    quitRequested_ = true;
    if (quitNotified_) return;
    quitNotified_ = true;
    for (auto& s : systems_) s->OnQuit();
}

}  // namespace vm
