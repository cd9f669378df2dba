#pragma once
// Scene: owns every GameObject and drives the component hooks for the frame loop.
//
// Ownership: the scene holds each object (and each object its components) through shared_ptr;
// a parent owns its children in the sense that destroying it destroys them. Destroy is deferred
// to the end of the frame; until then the object still answers, flagged IsDestroying().
// After the flush, Refs to it read null.

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace vm {

class Scene {
  public:
    Scene();
    // Destroys every object, with their OnDisable/OnDestroy hooks (DestroyAll).
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new empty object, active, at the parent's origin (or the world's).
    GameObject* CreateObject(std::string name = "GameObject", GameObject* parent = nullptr);

    // A copy of a template. The whole copy is built and its parameters loaded before any of
    // its components' Awake runs (in creation order). Null (and an error) for a null template.
    GameObject* Instantiate(const PrefabPtr& prefab, GameObject* parent = nullptr);
    GameObject* Instantiate(const PrefabPtr& prefab, const Vec3& position, const Quat& rotation,
                            GameObject* parent = nullptr);
    // A copy of a live object: instantiates the template node it came from, with the live
    // object's local scale and the given pose.
    GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                            GameObject* parent = nullptr);

    // Destroys the object and its descendants at the end of this frame. A second call is a
    // no-op. Null is ignored.
    void Destroy(GameObject* object);
    // Destroys it after `delaySeconds` of game time (unless it is gone by then).
    void Destroy(GameObject* object, float delaySeconds);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* c : live_)
            if (Wanted(*c, includeInactive))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    // Every such component on objects not queued for destruction, in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* c : live_)
            if (Wanted(*c, includeInactive))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    // Destroys every object now, with their OnDisable/OnDestroy hooks, while the scene is
    // still whole: hooks that queue further destroys or look up the scene see it. The engine
    // calls it at shutdown before it lets go of the scene.
    void DestroyAll();

    // A root object by name, or a descendant by "Root/Child/..." path.
    GameObject* Find(std::string_view path) const;

    std::size_t ObjectCount() const { return objects_.size(); }
    std::size_t ComponentCount() const { return live_.size(); }
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> RootObjects() const;

    // ---- frame-loop steps, in the order Engine::Frame calls them
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void AdvanceDelayedDestroys(float gameDeltaSeconds);
    void FlushDestroys();

    // Raised at the flush for each object, after its OnDestroy hooks, before it is released.
    Event<GameObject&> onObjectDestroyed;

  private:
    friend class GameObject;
    friend class Component;

    static bool Wanted(const Component& c, bool includeInactive);
    std::shared_ptr<GameObject> NewObject(std::string name);
    GameObject* BuildNode(const PrefabPtr& prefab, const PrefabNode& node, GameObject* parent,
                          std::vector<std::pair<Component*, const ComponentRecipe*>>& made);
    GameObject* InstantiateNode(const PrefabPtr& prefab, const PrefabNode& node,
                                const Vec3& position, const Quat& rotation, GameObject* parent);
    void Register(Component& component);
    void Wake(Component& component);
    void NotifyActivation(GameObject& object);  // after activeInHierarchy changed
    void DestroyNow(GameObject& object);
    enum HookKind { kFixedUpdate, kUpdate, kLateUpdate, kHookKinds };
    void RunHook(HookKind kind, void (Component::*hook)());

    std::vector<std::shared_ptr<GameObject>> objects_;  // creation order
    std::vector<Component*> live_;                      // creation order
    // Per per-frame hook, the components whose type has it, in creation order. A type is
    // learnt from its first component whose default hook ran; later ones never join.
    std::vector<Component*> hookLists_[kHookKinds];
    std::unordered_map<std::type_index, uint8_t> unusedHooksByType_;
    int hookPassDepth_ = 0;
    std::vector<Component*> pendingStart_;
    bool pendingDirty_ = false;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> removedComponents_;  // RemoveComponent, released at the flush
    struct DelayedDestroy {
        Ref<GameObject> object;
        float remaining;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    uint64_t nextObjectId_ = 1;
    uint64_t nextComponentIndex_ = 1;
    int building_ = 0;  // > 0 while a template copy is being built
    bool flushing_ = false;
    bool tearingDown_ = false;
};

}  // namespace vm
