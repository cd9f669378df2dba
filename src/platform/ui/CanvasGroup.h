#pragma once
// CanvasGroup: a fader over an object and everything below it. Groups multiply down the
// hierarchy: the effective alpha is the product of every enabled group on the object and its
// ancestors, interactable and blocksRaycasts are true only if every such group says so. A group
// with ignoreParentGroups stops the walk (groups above it do not apply).
//
// blocksRaycasts = false makes the elements below it transparent to input: touches go to
// whatever lies underneath. interactable = false keeps them catching touches (a cover still
// swallows them) but no control below it reacts.

#include "platform/engine/Component.h"

namespace vm {

class GameObject;

class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;  // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

GroupState EffectiveGroup(const GameObject& object);

}  // namespace vm
