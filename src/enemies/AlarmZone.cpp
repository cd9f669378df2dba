/*
 * Drives the circle with one tween for alpha and one for scale. SetAlpha keeps the stored value,
 * the model and the active flag in step, and OffZone kills the fade before calling it, since a
 * running fade would write alpha again.
 */
#include "enemies/AlarmZone.h"

#include "art/ModelAlpha.h"
#include "core/ChildBinding.h"
#include "platform/tween/Tween.h"

namespace vm {

namespace {
constexpr float kShownAlpha = 0.4f;
constexpr float kFadeTime = 0.6f;
// Added to the scale on each axis: radius 3 shrinks to 2.8 and comes back, twice over the four
// loops.
constexpr float kPulse = -0.2f;
constexpr float kPulseTime = 0.7f;
constexpr int kPulseLoops = 4;
}  // namespace

void AlarmZone::Awake() {
    BindChild(gameObject(), zone, "zone");
    SetAlpha(0.0f);
}

void AlarmZone::SetAlpha(float value) {
    alpha = value;
    GameObject* sprite = zone.Get();
    if (!sprite) return;
    SetModelAlpha(*sprite, value);
    // A circle at alpha 0 draws nothing; switching it off spares the frame its meshes.
    sprite->SetActive(value > 0.0f);
}

void AlarmZone::OnZone(float radius) {
    scaleTween.Pause();
    fadeTween.Pause();
    fadeTween = Tween::To<float>(
        this, [this] { return alpha; }, [this](float a) { SetAlpha(a); }, kShownAlpha, kFadeTime);
    GameObject* sprite = zone.Get();
    if (!sprite) return;
    sprite->SetLocalScale(Vec3(radius));
    scaleTween = Tween::Scale(sprite, Vec3(kPulse), kPulseTime)
                     .SetRelative()
                     .SetLoops(kPulseLoops, LoopType::Yoyo);
}

void AlarmZone::OffZone() {
    scaleTween.Kill();
    fadeTween.Kill();
    SetAlpha(0.0f);
}

}  // namespace vm
