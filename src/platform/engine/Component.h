#pragma once
// Component: a piece of behaviour attached to a GameObject.
//
// Lifecycle, as the frame loop drives it (see docs/ARCHITECTURE.md for the whole frame):
//   hook            when                                                         how often
//   Awake           when the component is created, also on inactive objects;     once
//                   for a template's copy, after the whole copy is built
//   OnEnable        after Awake if active and enabled; on every later enable     many
//   Start           at the start of the first frame in which it is active and    once
//                   enabled (pending starts run in creation order)
//   FixedUpdate     every physics step (DeltaTime() is the fixed step)           many
//   Update          every frame, when active and enabled                         many
//   LateUpdate      every frame after animation (cameras)                        many
//   OnTriggerEnter/Exit  during the physics step, after the simulation          many
//   OnDisable       when deactivated or disabled, and before OnDestroy          many
//   OnDestroy       at the end of the frame Destroy was called in                once
// No hook runs on a component whose object is being destroyed, except OnDisable/OnDestroy.
// Components must not be copied; hold other components through Ref<T>.

#include "platform/engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class Collider;  // platform/physics
class GameObject;
class Scene;

class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    bool HasStarted() const { return started_; }

    template <class T>
    T* GetComponent() const;

    // Hooks called by the engine (see the table above). Public so platform systems can call
    // them; game code never calls them directly.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The three per-frame hooks' defaults tell the scene they are not overridden, so it stops
    // visiting components of that type for that hook (see Scene::RunHook).
    virtual void FixedUpdate() { unusedHooks_ |= kFixedUpdateHook; }
    virtual void Update() { unusedHooks_ |= kUpdateHook; }
    virtual void LateUpdate() { unusedHooks_ |= kLateUpdateHook; }
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDestroy() {}

    // Animation events reach components by name: a component binds the hooks it offers
    // (usually in Awake) and the animation controller calls them at their key frames.
    void BindAnimationEvent(std::string name, std::function<void()> hook);
    // Calls the hook bound to `name`, if any. Returns whether one was bound.
    bool InvokeAnimationEvent(std::string_view name);

    std::shared_ptr<Component> SharedFromThis() { return shared_from_this(); }
    uint64_t creationIndex() const { return creationIndex_; }

  private:
    friend class GameObject;
    friend class Scene;

    static constexpr uint8_t kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;

    GameObject* owner_ = nullptr;
    uint64_t creationIndex_ = 0;
    uint8_t unusedHooks_ = 0;  // per-frame hooks whose default ran: this type does not have them
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable ran more recently than OnDisable
    bool destroyed_ = false;
    std::vector<std::pair<std::string, std::function<void()>>> animationHooks_;
};

}  // namespace vm
