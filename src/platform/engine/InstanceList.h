#pragma once
// InstanceList<T>: the live components of one type, in the order they woke, for systems that
// walk every one each frame instead of searching the scene. The component adds itself in
// Awake and removes itself in OnDestroy; the list holds no ownership, so a pointer in it is
// valid until its component's OnDestroy. Main thread only.
//
// Removal keeps the order (cameras pick the first main camera, animators raise events in
// creation order). Types with thousands of short-lived instances and no use for the order
// (the mesh renderers) keep a swap-remove list of their own.

#include <algorithm>
#include <vector>

namespace vm {

template <class T>
class InstanceList {
  public:
    static const std::vector<T*>& All() { return Items(); }
    static void Add(T* item) { Items().push_back(item); }
    static void Remove(T* item) { std::erase(Items(), item); }

  private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace vm
