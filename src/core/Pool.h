#pragma once
// Pool<T>: a last-in, first-out pool of components made from one object template.
// A copy is either handed out (active, owned by whoever called Get) or idle (in cachedObjects).
// The pool never destroys copies and never shrinks; OnReclaim hides or deactivates the copy.
// An idle copy destroyed with its surroundings (say, under a dungeon being torn down) is
// skipped when it comes up, since it reads as missing.

#include "platform/engine/Assert.h"
#include "platform/engine/Engine.h"

#include <vector>

namespace vm {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    // Called each time the copy is handed out.
    virtual void OnGet() = 0;
    // Called each time it is given back.
    virtual void OnReclaim() = 0;
};

template <class T>
class Pool {
public:
    Pool() = default;
    explicit Pool(PrefabPtr poolable) : poolable(std::move(poolable)) {}
    // Only reserves room for `countCashes` idle copies; none is made in advance.
    Pool(PrefabPtr poolable, int countCashes) : poolable(std::move(poolable)) {
        cachedObjects.reserve(std::size_t(countCashes > 0 ? countCashes : 0));
    }

    T* Get() { return Take(nullptr, nullptr, nullptr); }
    T* Get(GameObject* parent) { return Take(parent, nullptr, nullptr); }
    T* Get(const Vec3& position, const Quat& rotation) {
        return Take(nullptr, &position, &rotation);
    }
    T* Get(const Vec3& position, const Quat& rotation, GameObject* parent) {
        return Take(parent, &position, &rotation);
    }

    void Reclaim(T* object) {
        if (!object) return;
        cachedObjects.push_back(Ref<T>(object));
        object->OnReclaim();
    }

    PrefabPtr poolable;
    std::vector<Ref<T>> cachedObjects;

private:
    T* Take(GameObject* parent, const Vec3* position, const Quat* rotation) {
        while (!cachedObjects.empty()) {
            T* idle = cachedObjects.back().Get();
            if (!idle) {
                cachedObjects.pop_back();
                continue;
            }
            GameObject& o = idle->gameObject();
            if (parent) o.SetParent(parent);
            o.SetActive(true);
            cachedObjects.pop_back();
            if (position) o.SetPosition(*position);
            if (rotation) o.SetRotation(*rotation);
            idle->OnGet();
            return idle;
        }
        Scene& scene = CurrentScene();
        GameObject* copy =
            position ? scene.Instantiate(poolable, *position, *rotation, parent)
                     : scene.Instantiate(poolable, parent);
        if (!copy) return nullptr;
        T* made = copy->GetComponent<T>();
        VM_CHECK_RETURN(made, nullptr, "Pool: template \"{}\" has no component of the pooled kind",
                        poolable ? poolable->id : std::string("?"));
        made->OnGet();
        return made;
    }
};

}  // namespace vm
