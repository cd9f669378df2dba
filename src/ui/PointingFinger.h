#pragma once
// The tutorial's pointing finger on a row (a stat, a quest): it fades in and nudges left and
// right; hiding it stops the nudge. The row keeps the finger and its tween as its own fields.

#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace vm {

class GameObject;

// Shows `finger` (if it is still there) and starts its nudge, which `move` then holds.
void ShowPointingFinger(const Ref<GameObject>& finger, TweenHandle& move);
void HidePointingFinger(const Ref<GameObject>& finger, TweenHandle& move);
bool PointingFingerShown(const Ref<GameObject>& finger);

}  // namespace vm
