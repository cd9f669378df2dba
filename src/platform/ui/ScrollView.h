#pragma once
// ScrollView: scrolls `content` inside `viewport` (its own RectTransform when unset) by
// dragging or the mouse wheel.
//
// Clamp: the content's anchored position is kept so that it never leaves a gap: taller content
// stays between the viewport's top and bottom, shorter content sticks to the top (left for
// horizontal scrolling). Dragging and the wheel clamp at once. A position that code sets on the
// content (a map focusing a level) is taken as it is for the frame it was set in and clamped
// from the next frame on, once layouts and sizes have settled, so it is never pulled back in
// the frame it was set.
//
// Inertia: after a drag the content glides on with the drag's last speed, losing speed by
// decelerationRate (the share of its speed kept after one second), and stops at an edge. With
// snapToChildren, once it is slow (or at the end of a drag without inertia) it glides to centre
// the content's child nearest the viewport's centre. Inertia, snaps and animated scrolls run on
// real time (menus scroll while the game is paused); a new drag, the wheel or a position set by
// code stops them.
//
// Before clamping or measuring, the layout groups of the content are rebuilt (LayoutGroup.h),
// so a list filled in this frame is measured at its real size.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

#include <optional>

namespace vm {

class RectTransform;

class ScrollView : public Component, public IPointerHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    float wheelStep = 120.0f;  // canvas units per wheel notch
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after a second, 0..1
    bool snapToChildren = false;
    // How fast snaps and animated scrolls close in: the gap shrinks by e^-sharpness a second.
    float snapSharpness = 12.0f;
    // Below this speed (canvas units a second) inertia stops (and a snap begins).
    float stopSpeed = 40.0f;

    bool HandlesPress() const override { return false; }
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(Vec2 wheel) override;
    void LateUpdate() override;

    // Moves the content by a canvas-space delta, then clamps.
    void ScrollBy(Vec2 delta);
    // Clamps the content's current anchored position now.
    void Clamp();
    // The smallest scroll that shows `child` (anything below the content) whole; a child
    // larger than the viewport is shown from its top (left) edge.
    void ScrollToChild(const RectTransform& child, bool animate = false);
    // Scrolls so that the child's centre meets the viewport's centre, as far as the clamp lets.
    void CenterOnChild(const RectTransform& child, bool animate = false);
    // The content child nearest the viewport's centre, or null.
    RectTransform* NearestChild() const;

    Vec2 velocity() const { return velocity_; }  // canvas units a second
    bool IsDragging() const { return dragging_; }
    // Gliding by inertia, snapping or scrolling to a child.
    bool IsMoving() const { return target_.has_value() || velocity_ != Vec2(0.0f); }
    void StopMovement();

  private:
    const RectTransform* View() const;
    // Canvas units per anchored unit of the content, per axis.
    Vec2 ContentScale() const;
    // The content's anchored position the clamp would give for `anchored`.
    Vec2 Clamped(Vec2 anchored) const;
    // Sets the content's anchored position (clamped) at once or as the animation's target.
    void MoveContentTo(Vec2 anchored, bool animate);
    void Write(Vec2 anchored);
    void SettleLayouts();

    Vec2 velocity_{0.0f};
    Vec2 dragMoved_{0.0f};  // canvas units dragged since the last LateUpdate
    bool dragging_ = false;
    std::optional<Vec2> target_;
    std::optional<Vec2> lastWritten_;  // the content position this view left
};

}  // namespace vm
