/*
 * Builds objects from templates, drives the component hooks and takes objects apart. A component
 * enters through Register, gets Awake and OnEnable from Wake, then waits in pendingStart_ for its
 * Start; per-frame hooks reach it only after that. Destroy just flags a subtree and queues its top
 * object, while FlushDestroys runs the closing hooks, drops the raw pointers and then releases the
 * shared_ptrs. Hooks may create or destroy things while they run, so the loops that call them go
 * by index or over separate lists.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Assert.h"
#include "platform/engine/ComponentRegistry.h"

#include <algorithm>
#include <typeinfo>

namespace vm {

Scene::Scene() = default;

Scene::~Scene() {
    DestroyAll();
}

void Scene::DestroyAll() {
    tearingDown_ = true;
    // Roots are enough, because Destroy flags the descendants and DestroyNow walks down to them.
    for (auto* root : RootObjects()) Destroy(root);
    FlushDestroys();
}

std::shared_ptr<GameObject> Scene::NewObject(std::string name) {
    auto obj = std::make_shared<GameObject>(*this, std::move(name), nextObjectId_++);
    objects_.push_back(obj);
    return obj;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto obj = NewObject(std::move(name));
    if (parent) obj->SetParent(parent, false);
    return obj.get();
}

// ---- template copies

GameObject* Scene::BuildNode(const PrefabPtr& prefab, const PrefabNode& node, GameObject* parent,
                             std::vector<std::pair<Component*, const ComponentRecipe*>>& made) {
    // The raw pointer stays valid after the temporary shared_ptr goes, since NewObject has stored
    // another in objects_.
    GameObject* obj = NewObject(node.name).get();
    // Kept so that Instantiate on a live object can build again from the same template node.
    obj->prefab_ = prefab;
    obj->prefabNode_ = &node;
    if (parent) obj->SetParent(parent, false);
    obj->localPosition_ = node.position;
    obj->localRotation_ = glm::normalize(node.rotation);
    obj->localScale_ = node.scale;
    obj->MarkWorldDirty();
    obj->layer_ = node.layer;
    obj->SetActive(node.active);
    const auto& registry = ComponentRegistry::Global();
    for (const auto& recipe : node.components) {
        auto c = registry.Create(recipe.type);
        if (!c) {
            Log::Error("{}: template \"{}\", object \"{}\": unknown component type \"{}\"",
                       prefab->sourceFile, prefab->id, node.name, recipe.type);
            continue;
        }
        // Taken before the move: Attach consumes c, but the loading and Awake passes still need
        // the component.
        Component* raw = c.get();
        obj->Attach(std::move(c));
        made.emplace_back(raw, &recipe);
    }
    // Children come after the node's own components, so `made`, and with it the Awake order, runs
    // parent first.
    for (const auto& child : node.children) BuildNode(prefab, child, obj, made);
    return obj;
}

GameObject* Scene::InstantiateNode(const PrefabPtr& prefab, const PrefabNode& node,
                                   const Vec3& position, const Quat& rotation, GameObject* parent) {
    std::vector<std::pair<Component*, const ComponentRecipe*>> made;
    // While this is above zero Register does not wake components, so no Awake sees a half-built
    // copy.
    ++building_;
    GameObject* root = BuildNode(prefab, node, parent, made);
    // The given pose replaces the template pose BuildNode wrote to the root; the root's scale
    // stays the template's.
    root->SetPosition(position);
    root->SetRotation(rotation);
    const auto& registry = ComponentRegistry::Global();
    std::vector<std::string> errors;
    for (auto& [component, recipe] : made) {
        LoadContext ctx;
        ctx.object = &component->gameObject();
        ctx.file = prefab->sourceFile;
        ctx.path = prefab->id + ":" + component->gameObject().name() + "/" + recipe->type;
        ctx.errors = &errors;
        registry.Load(recipe->type, *component, recipe->params, ctx);
    }
    // Lowered before the Awake loop, so that components an Awake creates are woken at once by
    // Register.
    --building_;
    // Load errors are only reported; the copy is still woken and returned.
    for (auto& e : errors) Log::Error("{}", e);
    // An earlier Awake may have destroyed a later component in this list, or it may be awake
    // already, so both flags are checked just before each call.
    for (auto& [component, recipe] : made)
        if (!component->destroyed_ && !component->awake_) Wake(*component);
    return root;
}

GameObject* Scene::Instantiate(const PrefabPtr& prefab, GameObject* parent) {
    VM_CHECK_RETURN(prefab, nullptr, "Instantiate: the template is missing");
    // The template root's pose is local to the parent, but InstantiateNode takes a world pose.
    // With an unrotated, unscaled parent at (10, 0, 0) and a root at (1, 0, 0), the copy lands at
    // (11, 0, 0).
    const Vec3 p = parent ? parent->TransformPoint(prefab->root.position) : prefab->root.position;
    const Quat r = parent ? parent->rotation() * prefab->root.rotation : prefab->root.rotation;
    return InstantiateNode(prefab, prefab->root, p, r, parent);
}

GameObject* Scene::Instantiate(const PrefabPtr& prefab, const Vec3& position, const Quat& rotation,
                               GameObject* parent) {
    VM_CHECK_RETURN(prefab, nullptr, "Instantiate: the template is missing");
    return InstantiateNode(prefab, prefab->root, position, rotation, parent);
}

GameObject* Scene::Instantiate(const GameObject& original, const Vec3& position,
                               const Quat& rotation, GameObject* parent) {
    GameObject* copy = nullptr;
    if (original.prefab_ && original.prefabNode_) {
        copy = InstantiateNode(original.prefab_, *original.prefabNode_, position, rotation, parent);
    } else {
        Log::Error("Instantiate: {} was not made from a template; copying its transform only",
                   original.name());
        copy = CreateObject(original.name(), parent);
        copy->SetPosition(position);
        copy->SetRotation(rotation);
    }
    // Set after InstantiateNode has run the Awake hooks, so those see the template's scale rather
    // than the original's.
    copy->SetLocalScale(original.localScale());
    return copy;
}

// ---- component lifecycle

void Scene::Register(Component& component) {
    component.creationIndex_ = nextComponentIndex_++;
    live_.push_back(&component);
    // The lookup uses the component's dynamic type. A type not learnt yet gives 0 and joins all
    // three lists; a value of 2 (the kUpdate bit) joins the fixed and late lists but not the
    // update list.
    const auto known = unusedHooksByType_.find(std::type_index(typeid(component)));
    const uint8_t unused = known == unusedHooksByType_.end() ? 0 : known->second;
    for (int kind = 0; kind < kHookKinds; ++kind)
        if (!(unused & (1u << kind))) hookLists_[kind].push_back(&component);
    if (building_ == 0) Wake(component);
}

void Scene::Wake(Component& c) {
    // Set before the hook, so an activation change inside Awake can already send OnEnable through
    // NotifyActivation; enableNotified_ then prevents a second one below. Awake runs even on an
    // inactive object, while OnEnable and Start wait for activation.
    c.awake_ = true;
    c.Awake();
    if (c.destroyed_) return;
    pendingStart_.push_back(&c);
    pendingDirty_ = true;
    if (c.IsActiveAndEnabled() && !c.owner_->destroying_ && !c.enableNotified_) {
        c.enableNotified_ = true;
        c.OnEnable();
    }
}

void Scene::NotifyActivation(GameObject& object) {
    // A component that was inactive at the last start pass may be able to start now, so the next
    // pass must look again.
    pendingDirty_ = true;
    if (object.destroying_) return;
    auto list = object.components_;  // hooks may add components
    for (auto& c : list) {
        if (!c->awake_ || c->destroyed_) continue;
        // Worked out afresh for each component, as an earlier hook in this loop may have changed
        // the state. enableNotified_ keeps OnEnable and OnDisable strictly alternating.
        const bool want = c->enabled_ && object.activeInHierarchy_;
        if (want && !c->enableNotified_) {
            c->enableNotified_ = true;
            c->OnEnable();
        } else if (!want && c->enableNotified_) {
            c->enableNotified_ = false;
            c->OnDisable();
        }
    }
}

bool Scene::Wanted(const Component& c, bool includeInactive) {
    if (c.destroyed_ || !c.owner_ || c.owner_->destroying_) return false;
    return includeInactive || c.IsActiveAndEnabled();
}

// Asked right before each call, because a hook earlier in the same pass may have disabled,
// deactivated or destroyed this component.
static bool Runnable(const Component& c) {
    return c.HasStarted() && c.enabled() && !c.IsDestroyed() &&
           c.gameObject().activeInHierarchy() && !c.gameObject().IsDestroying();
}

void Scene::RunPendingStarts() {
    if (!pendingDirty_) return;
    // Cleared before the loop, so that a Wake or activation change inside a Start sets it again
    // for the next pass.
    pendingDirty_ = false;
    std::vector<Component*> waiting;
    // Index loop: a Start may create components, which join the list and start this frame.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c->destroyed_ || c->started_ || c->owner_->destroying_) continue;
        if (!c->IsActiveAndEnabled()) {
            waiting.push_back(c);
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    // The loop also visited whatever was added while it ran, so replacing the list loses no
    // component.
    pendingStart_ = std::move(waiting);
}

void Scene::RunHook(HookKind kind, void (Component::*hook)()) {
    static_assert(Component::kFixedUpdateHook == 1u << kFixedUpdate &&
                  Component::kUpdateHook == 1u << kUpdate &&
                  Component::kLateUpdateHook == 1u << kLateUpdate);
    const auto bit = uint8_t(1u << kind);
    std::vector<Component*>& list = hookLists_[kind];
    bool pruned = false;
    ++hookPassDepth_;
    // Index loop up to the size at the start: components made by a hook run from the next pass
    // (they have not started yet anyway).
    for (std::size_t i = 0, n = list.size(); i < n; ++i) {
        Component* c = list[i];
        if (!c || !Runnable(*c)) continue;
        (c->*hook)();
        // The bit marks a default hook that did nothing. The type is recorded so later components
        // skip this list; existing ones leave it when their own default hook runs.
        if (c->unusedHooks_ & bit) {
            unusedHooksByType_[std::type_index(typeid(*c))] |= bit;
            // Nulled rather than erased, because erasing would shift the entries under this loop
            // or an outer pass over the same list. The outermost pass compacts it.
            list[i] = nullptr;
            pruned = true;
        }
    }
    --hookPassDepth_;
    if (pruned && hookPassDepth_ == 0) std::erase(list, nullptr);
}

void Scene::RunFixedUpdate() {
    RunHook(kFixedUpdate, &Component::FixedUpdate);
}

void Scene::RunUpdate() {
    RunHook(kUpdate, &Component::Update);
}

void Scene::RunLateUpdate() {
    RunHook(kLateUpdate, &Component::LateUpdate);
}

// ---- destruction

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        for (auto* c : o->children_) stack.push_back(c);
    }
    // Only the top object is queued. If a child was queued earlier, it is destroyed and unlinked
    // first, and the parent's walk no longer meets it.
    destroyQueue_.push_back(object);
}

void Scene::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroying_) return;
    if (delaySeconds <= 0.0f) {
        Destroy(object);
        return;
    }
    delayedDestroys_.push_back({Ref<GameObject>(object), delaySeconds});
}

void Scene::AdvanceDelayedDestroys(float gameDeltaSeconds) {
    if (delayedDestroys_.empty()) return;
    std::vector<GameObject*> due;
    // Objects already gone are dropped. A delay of 0.05 with steps of 0.02 leaves 0.03, then 0.01,
    // and falls due on the third call; a step of 0 changes nothing.
    std::erase_if(delayedDestroys_, [&](DelayedDestroy& d) {
        GameObject* o = d.object.Get();
        if (!o) return true;
        d.remaining -= gameDeltaSeconds;
        if (d.remaining > 0.0f) return false;
        due.push_back(o);
        return true;
    });
    for (auto* o : due) Destroy(o);
}

void Scene::DestroyNow(GameObject& object) {
    if (object.destroyed_) return;
    // Parent first, depth first.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        // Pushed in reverse so that siblings pop in their own order: a root with children A and B,
        // where A has child C, gives root, A, C, B.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    for (auto* o : order) {
        o->destroying_ = true;
        for (auto& c : std::vector<std::shared_ptr<Component>>(o->components_)) {
            if (c->enableNotified_) {
                c->enableNotified_ = false;
                c->OnDisable();
            }
        }
        // Copied anew after the OnDisable hooks, so a component one of them attached is torn down
        // too. Components that never woke get no OnDestroy.
        for (auto& c : std::vector<std::shared_ptr<Component>>(o->components_)) {
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            if (c->awake_) c->OnDestroy();
        }
        o->destroyed_ = true;
        onObjectDestroyed.Raise(*o);
    }
    // Only the top object is unlinked, and only from a surviving parent, whose child list would
    // otherwise keep a dangling pointer.
    if (object.parent_ && !object.parent_->destroyed_)
        std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
}

void Scene::FlushDestroys() {
    if (destroyQueue_.empty() && removedComponents_.empty()) return;
    // A flush started from a hook returns here; the outer loop picks up what was queued.
    if (flushing_) return;
    flushing_ = true;
    // Index loop: OnDestroy hooks may queue further destroys; they are handled in this flush.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) DestroyNow(*destroyQueue_[i]);
    destroyQueue_.clear();

    // Drop raw pointers first, while every destroyed component is still alive.
    std::erase_if(live_, [](Component* c) { return c->destroyed_; });
    if (hookPassDepth_ == 0)
        for (auto& list : hookLists_)
            std::erase_if(list, [](Component* c) { return !c || c->destroyed_; });
    std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
    for (auto* c : removedComponents_) {
        if (c->owner_->destroyed_) continue;  // released with its object below
        std::erase_if(c->owner_->components_, [c](const auto& p) { return p.get() == c; });
    }
    removedComponents_.clear();
    // Releasing the objects comes last, since the steps above still read their components and
    // owners.
    std::erase_if(objects_, [](const std::shared_ptr<GameObject>& o) { return o->destroyed_; });
    flushing_ = false;
}

// ---- queries

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (auto& o : objects_) {
        if (o->parent_ || o->destroying_ || o->name_ != first) continue;
        if (slash == std::string_view::npos) return o.get();
        // For "A/B/C" the root is "A" and "B/C" is searched below it. If that fails, the next root
        // with the same name is tried.
        if (auto* found = o->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->parent_ && !o->destroyed_) out.push_back(o.get());
    return out;
}

}  // namespace vm
