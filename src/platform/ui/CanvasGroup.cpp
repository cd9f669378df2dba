/*
 * Folds the enabled groups from an object up through its parents into one state: alphas multiply,
 * and a single false switches a flag off.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace vm {

GroupState EffectiveGroup(const GameObject& object) {
    GroupState state;
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (const auto* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            // The climb ends only after this object's remaining groups have counted too, whatever
            // their order.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return state;
}

}  // namespace vm
