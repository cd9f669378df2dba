/*
 * Flattens one canvas's object tree into a list of graphics, each entry carrying the rect, clip
 * and fader that apply to it. CollectLayer starts Walk at the canvas's object, and Walk passes
 * group and clip down by value, so what one branch changes never reaches its siblings.
 * SortedCanvases separately picks and orders the canvases.
 */
#include "platform/ui/UiTree.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace vm {
namespace {

GroupState Apply(GroupState state, const GameObject& object) {
    for (const auto* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        // Also drops the groups applied earlier on this same object, so component order counts.
        if (group->ignoreParentGroups) state = {};
        state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    return state;
}

void Walk(GameObject& object, GroupState group, bool clipped, Rect clip, UiLayer& layer,
          bool isRoot) {
    if (!object.activeInHierarchy()) return;
    if (!isRoot && object.GetComponent<Canvas>()) return;  // a nested layer
    // The root arrives with a default group, so its state comes from EffectiveGroup; below it each
    // object folds its own groups into its parent's result.
    group = isRoot ? EffectiveGroup(object) : Apply(group, object);
    if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        const Rect r = CanvasRectOf(object);
        clip = clipped ? clip.Intersect(r) : r;
        clipped = true;
    }
    const Rect rect = CanvasRectOf(object);
    const Vec3 x = object.localRotation() * Vec3(1.0f, 0.0f, 0.0f);
    // An x axis turned 90 degrees about y projects to almost nothing; normalising that would
    // divide by about zero, so it counts as unturned.
    const Vec2 turn = glm::length(Vec2(x)) > 1e-4f ? glm::normalize(Vec2(x)) : Vec2(1.0f, 0.0f);
    Vec2 pivot = rect.center();
    if (const auto* t = object.GetComponent<RectTransform>())
        pivot = rect.min() + rect.size() * t->pivot;
    for (auto* g : object.GetComponents<Graphic>())
        if (g->enabled()) layer.items.push_back({g, rect, group, clipped, clip, turn, pivot});
    for (auto* child : object.children()) Walk(*child, group, clipped, clip, layer, false);
}

}  // namespace

std::vector<Canvas*> SortedCanvases(const Scene& scene, RenderMode mode) {
    std::vector<Canvas*> out;
    for (auto* c : scene.FindObjectsOfType<Canvas>())
        if (c->renderMode == mode && c->IsDrawn()) out.push_back(c);
    // Must stay stable: equal sortingOrder keeps the order FindObjectsOfType gave.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

UiLayer CollectLayer(Canvas& canvas) {
    UiLayer layer;
    layer.canvas = &canvas;
    Walk(canvas.gameObject(), {}, false, {}, layer, true);
    return layer;
}

}  // namespace vm
