/*
 * Scrolls a content rect behind a view by changing its anchoredPosition, on drags, the wheel or
 * calls from code. Deltas, speed and limits are in canvas units, positions in the content's
 * anchored units, and ContentScale converts between them. LateUpdate measures drag speed, glides
 * to target_ or coasts on velocity_, then clamps. Moves go through Write, which records them in
 * lastWritten_; a position that differs from it was set elsewhere and cancels the running
 * movement.
 */
#include "platform/ui/ScrollView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace vm {
namespace {

// The canvas-space shift that brings `content` back inside `view` on the enabled axes.
Vec2 ClampShift(const Rect& cr, const Rect& vr, bool horizontal, bool vertical) {
    // For a view 0..100 and content 20..320, the allowed shift is -220..-20, so 0 clamps to -20
    // and closes the gap on the left. Content wider than the view keeps the lower bound below the
    // upper one, as std::clamp requires.
    Vec2 shift{0.0f};
    if (horizontal) {
        if (cr.width <= vr.width)
            shift.x = vr.x - cr.x;  // short: stick to the left
        else
            shift.x = std::clamp(0.0f, vr.xMax() - cr.xMax(), vr.x - cr.x);
    }
    if (vertical) {
        if (cr.height <= vr.height)
            shift.y = vr.yMax() - cr.yMax();  // short: stick to the top
        else
            shift.y = std::clamp(0.0f, vr.yMax() - cr.yMax(), vr.y - cr.y);
    }
    return shift;
}

Rect Moved(const Rect& r, Vec2 by) {
    return {r.x + by.x, r.y + by.y, r.width, r.height};
}

// Within half a canvas unit an animated scroll counts as arrived.
constexpr float kArrived = 0.5f;

}  // namespace

const RectTransform* ScrollView::View() const {
    return viewport ? viewport.Get() : GetComponent<RectTransform>();
}

// Canvas units per anchored unit. The content's own scale is divided out because it does not
// affect how far anchoredPosition moves the pivot. Callers divide by the result, so zero or
// non-finite scales become 1.
Vec2 ScrollView::ContentScale() const {
    const RectTransform* c = content.Get();
    if (!c) return Vec2(1.0f);
    const Vec3 s = c->gameObject().localScale();
    Vec2 scale = c->ChildFrame().scale / Vec2(s.x, s.y);
    for (int i = 0; i < 2; ++i)
        if (!std::isfinite(scale[i]) || std::abs(scale[i]) < 1e-6f) scale[i] = 1.0f;
    return scale;
}

Vec2 ScrollView::Clamped(Vec2 anchored) const {
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (!c || !v) return anchored;
    const Vec2 scale = ContentScale();
    // Predicts the rect at the asked position without moving anything: at scale 0.5, 40 anchored
    // units shift it by 20.
    const Rect cr = Moved(c->CanvasRect(), (anchored - c->anchoredPosition) * scale);
    return anchored + ClampShift(cr, v->CanvasRect(), horizontal, vertical) / scale;
}

void ScrollView::Write(Vec2 anchored) {
    if (RectTransform* c = content.Get()) {
        c->anchoredPosition = anchored;
        lastWritten_ = anchored;
    }
}

void ScrollView::SettleLayouts() {
    if (RectTransform* c = content.Get()) RebuildLayouts(c->gameObject());
}

void ScrollView::ScrollBy(Vec2 delta) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vec2 scale = ContentScale();
    Vec2 p = c->anchoredPosition;
    if (horizontal) p.x += delta.x / scale.x;
    if (vertical) p.y += delta.y / scale.y;
    Write(Clamped(p));
}

void ScrollView::Clamp() {
    if (RectTransform* c = content.Get()) Write(Clamped(c->anchoredPosition));
}

void ScrollView::StopMovement() {
    velocity_ = Vec2(0.0f);
    target_.reset();
}

void ScrollView::OnBeginDrag(const PointerEventData&) {
    StopMovement();
    dragging_ = true;
    dragMoved_ = Vec2(0.0f);
}

void ScrollView::OnDrag(const PointerEventData& e) {
    const RectTransform* c = content.Get();
    if (!c) return;
    const Vec2 before = c->anchoredPosition;
    ScrollBy(e.delta);
    // Counts the movement left after clamping, so pulling against an edge builds up no speed.
    dragMoved_ += (c->anchoredPosition - before) * ContentScale();
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    if (!inertia) velocity_ = Vec2(0.0f);
    // A faster release coasts first and snaps from LateUpdate once it has slowed down.
    if (snapToChildren && glm::length(velocity_) < stopSpeed) {
        velocity_ = Vec2(0.0f);
        if (const RectTransform* nearest = NearestChild()) CenterOnChild(*nearest, true);
    }
}

void ScrollView::OnScroll(Vec2 wheel) {
    StopMovement();
    ScrollBy({-wheel.x * wheelStep, -wheel.y * wheelStep});
}

void ScrollView::MoveContentTo(Vec2 anchored, bool animate) {
    SettleLayouts();
    // Clamped before the glide starts, so target_ is a position the content can reach.
    const Vec2 goal = Clamped(anchored);
    velocity_ = Vec2(0.0f);
    if (animate) {
        // The glide starts from where the content is, wherever that came from.
        if (const RectTransform* c = content.Get()) lastWritten_ = c->anchoredPosition;
        target_ = goal;
    } else {
        target_.reset();
        Write(goal);
    }
}

void ScrollView::ScrollToChild(const RectTransform& child, bool animate) {
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (!c || !v) return;
    SettleLayouts();
    const Rect r = child.CanvasRect(), vr = v->CanvasRect();
    Vec2 shift{0.0f};
    // Shifts no more than needed: a child at 90..130 in a view 0..100 moves by -30, and one
    // already inside stays. A child larger than the view lines up with its left or top edge.
    if (horizontal) {
        if (r.width > vr.width || r.x < vr.x)
            shift.x = vr.x - r.x;
        else if (r.xMax() > vr.xMax())
            shift.x = vr.xMax() - r.xMax();
    }
    if (vertical) {
        if (r.height > vr.height || r.yMax() > vr.yMax())
            shift.y = vr.yMax() - r.yMax();
        else if (r.y < vr.y)
            shift.y = vr.y - r.y;
    }
    MoveContentTo(c->anchoredPosition + shift / ContentScale(), animate);
}

void ScrollView::CenterOnChild(const RectTransform& child, bool animate) {
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (!c || !v) return;
    SettleLayouts();
    Vec2 shift = v->CanvasRect().center() - child.CanvasRect().center();
    if (!horizontal) shift.x = 0.0f;
    if (!vertical) shift.y = 0.0f;
    MoveContentTo(c->anchoredPosition + shift / ContentScale(), animate);
}

RectTransform* ScrollView::NearestChild() const {
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (!c || !v) return nullptr;
    const Vec2 centre = v->CanvasRect().center();
    // Masks the axes that do not scroll, so an offset there cannot decide which child is nearest.
    const Vec2 axes{horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f};
    RectTransform* best = nullptr;
    float bestDistance = 0.0f;
    for (GameObject* child : c->gameObject().children()) {
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt || !child->activeSelf()) continue;
        const float d = glm::length((rt->CanvasRect().center() - centre) * axes);
        if (!best || d < bestDistance) best = rt, bestDistance = d;
    }
    return best;
}

void ScrollView::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    SettleLayouts();
    const float dt = Time::UnscaledDeltaTime();
    if (lastWritten_ != c->anchoredPosition) {
        // Code moved the content: keep its position this frame, clamp from the next.
        StopMovement();
        lastWritten_ = c->anchoredPosition;
        return;
    }
    if (dragging_) {
        // Blends over several frames so one jerky frame does not set the speed: at dt = 0.02 the
        // weight is 0.2, and 10 units moved (500 per second) lift a resting velocity to 100.
        // Holding still lets it fade before release.
        if (dt > 0.0f) velocity_ = glm::mix(velocity_, dragMoved_ / dt, std::min(1.0f, dt * 10.0f));
        dragMoved_ = Vec2(0.0f);
    } else if (target_) {
        const Vec2 p = c->anchoredPosition;
        // The remaining distance shrinks by a factor that depends on elapsed time, so two half
        // steps land where one full step does.
        const Vec2 next = *target_ + (p - *target_) * std::exp(-snapSharpness * dt);
        if (glm::length((*target_ - next) * ContentScale()) < kArrived) {
            Write(*target_);
            target_.reset();
        } else {
            Write(next);
        }
    } else if (velocity_ != Vec2(0.0f)) {
        const Vec2 before = c->anchoredPosition;
        const Vec2 scale = ContentScale();
        Vec2 p = before + velocity_ * dt / scale;
        if (!horizontal) p.x = before.x;
        if (!vertical) p.y = before.y;
        const Vec2 clamped = Clamped(p);
        Write(clamped);
        // An edge stops the glide on its axis.
        if (std::abs(clamped.x - p.x) > 1e-4f) velocity_.x = 0.0f;
        if (std::abs(clamped.y - p.y) > 1e-4f) velocity_.y = 0.0f;
        // The rate is the share of speed left after one second: 0.25 leaves half after 0.5 s.
        velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
        if (glm::length(velocity_) < stopSpeed) {
            velocity_ = Vec2(0.0f);
            if (snapToChildren)
                if (const RectTransform* nearest = NearestChild()) CenterOnChild(*nearest, true);
        }
    }
    // Runs when idle too, so content that shrinks or a view that changes size cannot leave a gap.
    Clamp();
}

}  // namespace vm
