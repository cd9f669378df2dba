/*
 * Depth-first search by name: each child is tested before its own subtree, so an earlier sibling's
 * descendants beat a later sibling.
 */
#include "core/ChildBinding.h"

namespace vm {

GameObject* FindDescendant(const GameObject& root, std::string_view name) {
    for (GameObject* child : root.children()) {
        if (child->name() == name) return child;
        if (GameObject* deeper = FindDescendant(*child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace vm
