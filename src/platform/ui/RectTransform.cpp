/*
 * Turns anchors, pivot and offsets into rects by walking up the parents on each call. SpaceBelow
 * finds the nearest ancestor with a Canvas or RectTransform and calls back into LocalRect and
 * ChildFrame, so the three recurse up to the canvas. LocalRect leaves out the element's own scale,
 * ChildFrame includes it, and CanvasRect combines the two.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

namespace vm {
namespace {

struct ParentSpace {
    Rect rect;
    Xform2 frame;
};

ParentSpace SpaceBelow(const GameObject* object) {
    if (!object)
        return {Rect{0, 0, CanvasScaler::kDefaultReference.x, CanvasScaler::kDefaultReference.y},
                {}};
    // Tested before RectTransform, so a canvas object that has both still gives its root rect.
    if (const auto* canvas = object->GetComponent<Canvas>()) return {canvas->RootRect(), {}};
    if (const auto* rt = object->GetComponent<RectTransform>())
        return {rt->LocalRect(), rt->ChildFrame()};
    return SpaceBelow(object->parent());
}

Vec2 PivotPoint(const RectTransform& rt, const Rect& parent) {
    // Parent 0..200 wide, anchors 0.25 and 0.75, pivot 0.5, offset 10: lo = 50, hi = 150, pivot at
    // 110.
    const Vec2 lo = parent.min() + parent.size() * rt.anchorMin;
    const Vec2 hi = parent.min() + parent.size() * rt.anchorMax;
    return lo + (hi - lo) * rt.pivot + rt.anchoredPosition;
}

}  // namespace

Rect RectTransform::LocalRect() const {
    const Rect parent = SpaceBelow(gameObject().parent()).rect;
    const Vec2 size = parent.size() * (anchorMax - anchorMin) + sizeDelta;
    const Vec2 lo = PivotPoint(*this, parent) - size * pivot;
    return {lo.x, lo.y, size.x, size.y};
}

Xform2 RectTransform::ChildFrame() const {
    const ParentSpace space = SpaceBelow(gameObject().parent());
    const Vec3 s = gameObject().localScale();
    return space.frame.Then(Xform2::ScaleAbout(PivotPoint(*this, space.rect), {s.x, s.y}));
}

Rect RectTransform::CanvasRect() const {
    return ChildFrame().Apply(LocalRect());
}

void RectTransform::SetPointAnchored(Vec2 anchor, Vec2 size, Vec2 position) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

void RectTransform::Stretch(Vec2 insetMin, Vec2 insetMax) {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    pivot = Vec2(0.5f);
    // Insets 10 left and 30 right in a 200 wide parent: sizeDelta -40, offset -10, so the rect
    // spans 10..170. The offset formula holds for a pivot of 0.5.
    sizeDelta = -(insetMin + insetMax);
    anchoredPosition = (insetMin - insetMax) * 0.5f;
}

Canvas* FindCanvas(const GameObject& object) {
    return object.GetComponentInParent<Canvas>();
}

Rect CanvasRectOf(const GameObject& object) {
    if (const auto* rt = object.GetComponent<RectTransform>()) return rt->CanvasRect();
    if (const auto* canvas = object.GetComponent<Canvas>()) return canvas->RootRect();
    const ParentSpace space = SpaceBelow(object.parent());
    return space.frame.Apply(space.rect);
}

}  // namespace vm
