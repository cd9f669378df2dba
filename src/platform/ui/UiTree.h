#pragma once
// Walks the scene's canvases in draw order, for the renderer and the event system alike:
// canvases by sortingOrder (ties: creation order), and within a canvas depth first in
// hierarchy order, so later siblings draw over earlier ones. Inactive objects, disabled
// graphics and everything below a nested Canvas (a layer of its own) are left out of a
// canvas's list.

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

#include <vector>

namespace vm {

class Graphic;
class Scene;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    Rect rect;             // canvas space
    GroupState group;      // effective fader of the graphic
    bool clipped = false;  // a RectMask2D above it
    Rect clip;             // canvas space, when clipped
    // The turn of the graphic's own object about its z axis (a spinner, a marker's twist),
    // as the unit direction its rect's x axis points in canvas space, and the canvas point it
    // turns about (the rect's pivot). A turned parent does not carry its children.
    Vec2 turn{1.0f, 0.0f};
    Vec2 turnPivot{0.0f};
};

struct UiLayer {
    Canvas* canvas = nullptr;
    std::vector<UiDrawItem> items;  // back to front
};

// Drawn canvases of one render mode, back to front.
std::vector<Canvas*> SortedCanvases(const Scene& scene, RenderMode mode);
UiLayer CollectLayer(Canvas& canvas);

}  // namespace vm
