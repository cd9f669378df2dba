#pragma once
// RectTransform: where a UI element sits, relative to its parent's rect.
//
// The anchors (0..1 fractions of the parent rect) give a reference area; sizeDelta is added to
// its size and anchoredPosition moves the pivot away from the anchors' pivot point. With both
// anchors at one point, sizeDelta is simply the size. The object's local scale (x, y) scales
// the element and its children about the pivot (the press animation of buttons uses it).
// The parent rect is the nearest ancestor's RectTransform, or the canvas's root rect when the
// nearest such ancestor is the canvas object. Rects are computed on demand, never cached, so a
// change anywhere up the chain is seen at once.

#include "platform/engine/Component.h"
#include "platform/ui/UiGeometry.h"

namespace vm {

class Canvas;
class GameObject;

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{100.0f};

    // The element's rect in its parent's frame, before its own scale.
    Rect LocalRect() const;
    // Its drawn rect in canvas space (all scales applied).
    Rect CanvasRect() const;
    // Maps the local rects of its children to canvas space.
    Xform2 ChildFrame() const;
    // Size of LocalRect.
    Vec2 Size() const { return LocalRect().size(); }

    // Anchors at one point, with this size and the pivot at `position` from it.
    void SetPointAnchored(Vec2 anchor, Vec2 size, Vec2 position = Vec2(0.0f));
    // Anchors stretched over the whole parent, inset by (left, bottom) and (right, top).
    void Stretch(Vec2 insetMin = Vec2(0.0f), Vec2 insetMax = Vec2(0.0f));
};

// The canvas an object belongs to: the nearest Canvas on it or an ancestor; null if none.
Canvas* FindCanvas(const GameObject& object);
// Canvas-space rect of any object in a canvas: its RectTransform's, or (for an object without
// one) its parent space's rect.
Rect CanvasRectOf(const GameObject& object);

}  // namespace vm
