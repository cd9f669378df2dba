#pragma once
// Menu navigation by keys and controller: the direction search that moves the focus, and the
// back handler a screen puts on its window to answer Escape or the controller's B.

#include "platform/engine/Component.h"
#include "platform/ui/UiAction.h"
#include "platform/ui/UiGeometry.h"

#include <vector>

namespace vm {

class Canvas;
class Selectable;

// What a window does on "back" (Escape, the controller's B). UiEventSystem::Back gives it to
// the topmost drawn screen canvas that takes input and holds an enabled handler on an active
// object that blocks raycasts (a window faded out and let through does not answer).
class BackHandler : public Component {
  public:
    UiAction<> onBack;
};

// The candidate the focus moves to from `from` (canvas-space rects) in `direction`: among the
// candidates whose facing edge lies ahead, the one that is both near and in line, scored as
// (distance ahead) / (distance)^2 between the edge points. -1 when none lies ahead.
int NearestInDirection(const Rect& from, const std::vector<Rect>& candidates, Vec2 direction);

// The selectables the focus can rest on in `canvas` (down to nested canvases), in hierarchy
// order: navigable, usable, enabled and on active objects under groups that block raycasts.
std::vector<Selectable*> NavigableSelectables(Canvas& canvas);

}  // namespace vm
