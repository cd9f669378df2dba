#include "platform/ui/UiTween.h"

#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace vm {
namespace {

// A float member of a live component, reached through a weak reference at every step (the
// tween system has already checked the target, the Ref is the second line).
template <class T, class Read, class Write>
TweenHandle FloatOf(const Ref<T>& ref, PropertyKey key, Read read, Write write, float end,
                    float duration, const char* what) {
    T* target = ref.Get();
    if (!target) {
        Log::Warning("UiTween: the {} to animate is missing; nothing is started", what);
        return {};
    }
    return Tween::To<float>(
        TweenTarget(static_cast<Component*>(target)), key,
        [ref, read] {
            T* t = ref.Get();
            return t ? read(*t) : 0.0f;
        },
        [ref, write](float v) {
            if (T* t = ref.Get()) write(*t, v);
        },
        end, duration);
}

}  // namespace

TweenHandle UiTween::Fade(const Ref<Graphic>& graphic, float end, float duration) {
    return FloatOf(
        graphic, kGraphicAlpha, [](Graphic& g) { return g.color.w; },
        [](Graphic& g, float a) { g.color.w = std::clamp(a, 0.0f, 1.0f); }, end, duration,
        "graphic");
}

TweenHandle UiTween::Fade(const Ref<CanvasGroup>& group, float end, float duration) {
    return FloatOf(
        group, kGroupAlpha, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float a) { g.alpha = std::clamp(a, 0.0f, 1.0f); }, end, duration,
        "canvas group");
}

TweenHandle UiTween::AnchorPosX(const Ref<RectTransform>& rect, float end, float duration) {
    return FloatOf(
        rect, kAnchorX, [](RectTransform& r) { return r.anchoredPosition.x; },
        [](RectTransform& r, float x) { r.anchoredPosition.x = x; }, end, duration, "rect");
}

TweenHandle UiTween::AnchorPosY(const Ref<RectTransform>& rect, float end, float duration) {
    return FloatOf(
        rect, kAnchorY, [](RectTransform& r) { return r.anchoredPosition.y; },
        [](RectTransform& r, float y) { r.anchoredPosition.y = y; }, end, duration, "rect");
}

TweenHandle UiTween::FillAmount(const Ref<Image>& image, float end, float duration) {
    return FloatOf(
        image, kFillAmount, [](Image& i) { return i.fillAmount; },
        [](Image& i, float f) { i.fillAmount = std::clamp(f, 0.0f, 1.0f); }, end, duration,
        "image");
}

TweenHandle UiTween::CountText(const Ref<Text>& text, float from, float to, float duration,
                               NumberFormat format) {
    if (!format) format = WholeNumber;
    // The count always starts at `from`, whatever the label shows; the last write is `to`
    // itself, so an eased float never ends a hair short of the number it counts to.
    return FloatOf(
        text, kText, [from](Text&) { return from; },
        [to, format](Text& t, float v) {
            const bool last = std::abs(v - to) <= std::abs(to) * 1e-6f;
            t.text = format(last ? to : v);
        },
        to, duration, "text");
}

std::string UiTween::WholeNumber(float value) {
    if (!std::isfinite(value)) return "0";
    return std::to_string(std::llround(value));
}

}  // namespace vm
