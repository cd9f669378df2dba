#pragma once
// GameObject: a node of the scene tree with a transform, an active flag, a physics layer and
// components. Objects are owned by their Scene; hold them through Ref<GameObject>. A raw
// GameObject* is valid until the end of the frame in which the object is destroyed.
//
// Transform: local position, rotation (quaternion) and scale relative to the parent; world
// values are derived (and cached) through the parent chain. Angles at the API are degrees.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Prefab.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class Scene;

enum class Space { World, Self };

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(Scene& scene, std::string name, uint64_t id);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // ---- identity
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    uint64_t id() const { return id_; }
    Scene& scene() const { return *scene_; }
    // The template this object was copied from (and which node of it), if any.
    const PrefabPtr& prefab() const { return prefab_; }
    const PrefabNode* prefabNode() const { return prefabNode_; }

    // ---- transform
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
    void SetLocalScale(const Vec3& s);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    const Mat4& LocalToWorld() const;
    // Grows whenever the world transform may have changed (this object's or an ancestor's pose,
    // scale or parent). Read it after LocalToWorld(): from then on any change moves it on.
    uint32_t transformVersion() const { return transformVersion_; }
    Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }

    void Translate(const Vec3& delta, Space space = Space::World);
    // Adds a rotation of `degrees` (Euler): about the object's own axes (Self) or the world's.
    void Rotate(const Vec3& degrees, Space space = Space::Self);
    // Turns the object so its forward points at `target`.
    void LookAt(const Vec3& target, const Vec3& worldUp = kUp);

    // ---- hierarchy
    GameObject* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world pose is kept, else the local one.
    // A null parent makes the object a root. Refuses (and logs) cycles.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<GameObject*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(int(1u << 30)); }
    // Descendant by a '/'-separated path of names ("GUI/Fade"); null when absent.
    GameObject* Find(std::string_view path) const;
    GameObject* root();
    bool IsChildOf(const GameObject& ancestor) const;

    // ---- activation and layer
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Physics layer, 0..15.
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Sets the layer of this object and of every descendant.
    void SetLayerRecursively(int layer);

    // ---- components
    // Creates and attaches a component. Its Awake (and OnEnable) run before this returns,
    // unless the scene is building a template copy, which wakes all its components at the end.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto c = std::make_shared<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // On this object or a descendant, depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    void RemoveComponent(Component& component);

    // Calls the animation-event hook `name` on every enabled component that binds it.
    void SendAnimationEvent(std::string_view name);

    // ---- destruction
    // True once Destroy was called (the object still exists until the end of the frame).
    bool IsDestroying() const { return destroying_; }
    // True once its OnDestroy hooks have run; Refs read null from then on.
    bool IsDestroyed() const { return destroyed_; }

    std::shared_ptr<GameObject> SharedFromThis() { return shared_from_this(); }

  private:
    friend class Scene;

    void Attach(std::shared_ptr<Component> component);
    void MarkWorldDirty();
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto* ch : children_) ch->CollectInChildren(out, includeInactive);
    }

    Scene* scene_;
    std::string name_;
    uint64_t id_;
    PrefabPtr prefab_;
    const PrefabNode* prefabNode_ = nullptr;

    Vec3 localPosition_{0.0f};
    Quat localRotation_ = IdentityQuat();
    Vec3 localScale_{1.0f};
    mutable Mat4 worldMatrix_{1.0f};
    mutable bool worldDirty_ = true;
    uint32_t transformVersion_ = 1;
    mutable Quat worldRotation_ = IdentityQuat();  // rotation() as of rotationVersion_
    mutable uint32_t rotationVersion_ = 0;

    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int layer_ = 0;
    bool destroying_ = false;
    bool destroyed_ = false;
    std::vector<std::shared_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace vm
