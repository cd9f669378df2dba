/*
 * Picks where the focus goes next inside one canvas. Walk collects the selectables that can take
 * it, depth first from the canvas object, and NearestInDirection chooses among plain rects and
 * returns an index. The two do not call each other, so the caller has to keep rects and
 * selectables in the same order to map the index back.
 */
#include "platform/ui/Navigation.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"

#include <limits>

namespace vm {
namespace {

// The point of `r`'s edge that faces `direction` (its centre pushed out to the border).
Vec2 EdgePoint(const Rect& r, Vec2 direction) {
    const Vec2 half = r.size() * 0.5f;
    // The nearer border decides: a 100 x 40 rect gives t = 50 straight right, but 20 straight up.
    float t = std::numeric_limits<float>::max();
    if (std::abs(direction.x) > 1e-6f) t = std::min(t, half.x / std::abs(direction.x));
    if (std::abs(direction.y) > 1e-6f) t = std::min(t, half.y / std::abs(direction.y));
    return r.center() + direction * t;
}

void Walk(GameObject& o, bool isRoot, std::vector<Selectable*>& out) {
    if (!o.activeInHierarchy()) return;
    // The starting canvas would fail this test itself, hence isRoot.
    if (!isRoot && o.GetComponent<Canvas>()) return;
    for (auto* s : o.GetComponents<Selectable>())
        if (s->enabled() && s->navigable && s->IsUsable() && EffectiveGroup(o).blocksRaycasts)
            out.push_back(s);
    for (GameObject* child : o.children()) Walk(*child, false, out);
}

}  // namespace

int NearestInDirection(const Rect& from, const std::vector<Rect>& candidates, Vec2 direction) {
    if (glm::length(direction) < 1e-6f) return -1;
    direction = glm::normalize(direction);
    const Vec2 origin = EdgePoint(from, direction);
    int best = -1;
    float bestScore = 0.0f;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Rect& c = candidates[i];
        if (c == from) continue;
        const Vec2 to = EdgePoint(c, -direction) - origin;
        const float ahead = glm::dot(to, direction);
        // Behind, or overlapping the start without lying ahead of its centre.
        if (ahead <= 0.0f && glm::dot(c.center() - from.center(), direction) <= 0.0f) continue;
        const float d2 = glm::dot(to, to);
        // 100 straight ahead scores 100 / 10000 = 0.01; 100 ahead and 100 aside scores 0.005.
        // Touching edge points beat both, and ties keep the earlier candidate.
        const float score = d2 < 1e-6f ? 1e9f : std::max(ahead, 1e-3f) / d2;
        if (best < 0 || score > bestScore) best = int(i), bestScore = score;
    }
    return best;
}

std::vector<Selectable*> NavigableSelectables(Canvas& canvas) {
    std::vector<Selectable*> out;
    Walk(canvas.gameObject(), true, out);
    return out;
}

}  // namespace vm
