#pragma once
// Template wiring by name: a component's reference fields that the template did not set are
// bound at Awake to the descendant named like the field ("glow", "hitEffect", "rayLine"), so
// templates need no wiring of their own. A missing child leaves the field empty.

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <string_view>
#include <type_traits>

namespace vm {

// The first descendant of `root` (depth first, inactive ones included) named `name`.
GameObject* FindDescendant(const GameObject& root, std::string_view name);

template <class T>
void BindChild(const GameObject& root, Ref<T>& field, std::string_view name) {
    if (field) return;
    GameObject* found = FindDescendant(root, name);
    if (!found) return;
    if constexpr (std::is_same_v<T, GameObject>) {
        field = found;
    } else {
        field = found->GetComponent<T>();
    }
}

}  // namespace vm
