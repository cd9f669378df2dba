/*
 * Runs two endless yoyo tweens, one on scale and one on alpha, with equal half periods so that
 * they stay in step.
 */
#include "ui/UiGlowPulse.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTween.h"

namespace vm {

void UiGlowPulse::Play() {
    // Also resets scale and alpha, so a replay doesn't start from mid-swell.
    Stop();
    // A yoyo pass goes one way: a period of 1.2 gives 0.6 s out and 0.6 s back.
    const float half = period * 0.5f;
    swell_ = Tween::Scale(&gameObject(), scale, half)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(kInfiniteLoops, LoopType::Yoyo)
                 .SetTimeBase(timeBase);
    if (Image* image = GetComponent<Image>()) {
        image->color.w = maxAlpha;
        fade_ = UiTween::Fade(image, minAlpha, half)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(kInfiniteLoops, LoopType::Yoyo)
                    .SetTimeBase(timeBase);
    }
}

void UiGlowPulse::Stop() {
    swell_.Kill();
    fade_.Kill();
    gameObject().SetLocalScale(Vec3(1.0f));
    if (Image* image = GetComponent<Image>()) image->color.w = maxAlpha;
}

}  // namespace vm
