/*
 * Drives the alpha of the two edge images, with `isOn` making sure that one pair of endless throbs
 * runs at a time.
 */
#include "player/DangerHP.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace vm {

namespace {
constexpr PropertyKey kVignetteAlpha{"vignetteAlpha"};

// A missing image gives an empty handle, on which the callers still chain SetLoops and Kill.
TweenHandle FadeTo(const Ref<Image>& image, float alpha, float time) {
    if (!image) return {};
    return Tween::To<float>(
        image, kVignetteAlpha, [image] { return image ? image->color.w : 0.0f; },
        [image](float a) {
            if (Image* i = image.Get()) i->color.w = a;
        },
        alpha, time);
}
}  // namespace

void DangerHP::OnDanger() {
    // A second start would overwrite the handles of the first throbs, which could then no longer
    // be killed.
    if (isOn) return;
    fadeL = FadeTo(L, 1.0f, kThrobTime).SetLoops(kInfiniteLoops, LoopType::Yoyo);
    fadeR = FadeTo(R, 1.0f, kThrobTime).SetLoops(kInfiniteLoops, LoopType::Yoyo);
    isOn = true;
}

void DangerHP::OffDanger() {
    if (!isOn) return;
    // The throbs never end by themselves and write the same alpha, so they must stop before the
    // fade-out starts.
    fadeL.Kill();
    fadeR.Kill();
    FadeTo(L, 0.0f, kFadeOutTime);
    FadeTo(R, 0.0f, kFadeOutTime);
    isOn = false;
}

}  // namespace vm
