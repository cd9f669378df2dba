#pragma once
// The slides of the menu's bars: a rect's anchored position tweened to a point (both axes, one
// duration), or set at once.

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace vm {

class RectTransform;

void SlideTo(const Ref<RectTransform>& rect, Vec2 anchored, float duration);
void PlaceAt(const Ref<RectTransform>& rect, Vec2 anchored);

}  // namespace vm
