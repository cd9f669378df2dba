/*
 * Works out whether a component is live, reports changes of its enabled flag to the scene, and
 * keeps the named hooks that animation events call. Binding a name again replaces its hook, so
 * each name occurs at most once.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace vm {

Scene& Component::scene() const { return owner_->scene(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyed_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already changed here, so the scene sees the new state.
    if (owner_) owner_->scene().NotifyActivation(*owner_);
}

void Component::BindAnimationEvent(std::string name, std::function<void()> hook) {
    for (auto& [n, h] : animationHooks_) {
        if (n == name) {
            h = std::move(hook);
            return;
        }
    }
    animationHooks_.emplace_back(std::move(name), std::move(hook));
}

bool Component::InvokeAnimationEvent(std::string_view name) {
    for (auto& [n, h] : animationHooks_) {
        if (n == name) {
            // An empty function still counts as bound: nothing runs, but the result is true.
            if (h) h();
            return true;
        }
    }
    return false;
}

}  // namespace vm
