#pragma once
// Engine: the frame loop, its clocks, the scene and the platform systems.
//
// One frame (Frame), in this fixed order:
//   1. time advances (real dt; game dt = real dt x time scale)
//   2. pending Start hooks, in creation order
//   3. systems' OnInput (input sampled once per frame)
//   4. 0..n physics steps of FixedDeltaTime game seconds, each: FixedUpdate hooks, then the
//      systems' OnPhysicsStep (simulation, then trigger events). None at time scale 0.
//   5. Update hooks
//   6. systems' OnTweens (tweens and delayed calls: game time, then real time) and the
//      delayed destroys
//   7. systems' OnAnimation (controllers advance, animation events fire)
//   8. LateUpdate hooks (cameras)
//   9. systems' OnRender
//  10. deferred destroys (OnDisable/OnDestroy hooks), then systems' OnFrameEnd
// Only one Engine exists at a time; it binds Time and is reachable as Engine::Current().

#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace vm {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnInput() {}
    virtual void OnPhysicsStep(float /*stepSeconds*/) {}
    virtual void OnTweens(float /*gameDelta*/, float /*realDelta*/) {}
    virtual void OnAnimation(float /*gameDelta*/) {}
    virtual void OnRender() {}
    virtual void OnFrameEnd() {}
    // The application is quitting (before the scene is torn down).
    virtual void OnQuit() {}
};

struct EngineOptions {
    bool headless = true;
    double fixedStep = 0.02;
    // Physics steps one frame may run at most; the rest of a long frame's time is dropped.
    int maxPhysicsStepsPerFrame = 8;
    std::shared_ptr<IClock> clock;  // null: the system clock
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Scene& scene() { return *scene_; }
    TimeState& time() { return time_; }
    const EngineOptions& options() const { return options_; }

    // Adds an owned system; systems run in the order they were added, within each phase.
    template <class T, class... A>
    T& AddSystem(A&&... args) {
        auto s = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *s;
        systemsByType_[std::type_index(typeid(T))] = s.get();
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Runs one frame that took `realDeltaSeconds` of real time (negative is taken as 0).
    void Frame(double realDeltaSeconds);
    // Runs `count` frames of `frameSeconds` each (tests, benchmarks, autoplay).
    void RunFrames(int count, double frameSeconds = 1.0 / 60.0);

    // Asks the application to quit; systems get OnQuit once.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

private:
    EngineOptions options_;
    TimeState time_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
    double physicsAccumulator_ = 0.0;
    bool quitRequested_ = false;
    bool quitNotified_ = false;
};

// Shorthands on the current engine's scene.
inline Scene& CurrentScene() { return Engine::Current().scene(); }
inline void Destroy(GameObject* object) { CurrentScene().Destroy(object); }
inline void Destroy(GameObject* object, float delaySeconds) {
    CurrentScene().Destroy(object, delaySeconds);
}

}  // namespace vm
