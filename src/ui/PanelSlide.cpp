#include "ui/PanelSlide.h"

#include "platform/tween/TweenHandle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"

namespace vm {

void SlideTo(const Ref<RectTransform>& rect, Vec2 anchored, float duration) {
    if (!rect) return;
    UiTween::AnchorPosX(rect, anchored.x, duration);
    UiTween::AnchorPosY(rect, anchored.y, duration);
}

void PlaceAt(const Ref<RectTransform>& rect, Vec2 anchored) {
    RectTransform* r = rect.Get();
    if (!r) return;
    // A running slide would carry on from here: a newer tween of the same axis replaces it.
    UiTween::AnchorPosX(rect, anchored.x, 0.0f);
    UiTween::AnchorPosY(rect, anchored.y, 0.0f);
    r->anchoredPosition = anchored;
}

}  // namespace vm
