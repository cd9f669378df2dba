/*
 * Polls the animator once a frame and swaps tweens when the state name changes. Before a motion
 * starts, the element's pose is saved in rest_; when the motion is cut short, Stop writes that
 * pose back. The functions in UiMotions build the motions: each returned function starts a tween
 * on the element it is given and hands back the handle.
 */
#include "ui/UiStateMotion.h"

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace vm {

void UiStateMotion::Awake() {
    if (!animator) animator = GetComponent<Animator>();
    if (!element) element = &gameObject();
}

void UiStateMotion::Update() {
    const Animator* anim = animator.Get();
    // Without an animator the name compares equal to itself, so nothing changes and a running
    // motion carries on.
    const std::string& now = anim ? anim->currentStateName() : state_;
    if (now == state_) return;
    // Must come before the pose is saved below, or a half-finished motion's pose would be taken
    // for the rest pose.
    Stop();
    // Recorded even when no motion is bound, so a motion bound later to the current state waits
    // until that state is entered again.
    state_ = now;
    GameObject* target = element.Get();
    auto motion = motions_.find(state_);
    if (!target || motion == motions_.end()) return;
    rest_.rotation = target->localRotation();
    rest_.scale = target->localScale();
    if (const RectTransform* rect = target->GetComponent<RectTransform>())
        rest_.anchoredPosition = rect->anchoredPosition;
    // Called after the pose is saved because a motion may move the element at once, as SlideInX
    // does.
    running_ = motion->second(*target);
}

void UiStateMotion::OnDisable() {
    Stop();
    state_.clear();  // enabled again, the current state starts its motion afresh
}

void UiStateMotion::Stop() {
    // A motion that has run to its end is left alone, so later changes to the element's pose
    // aren't overwritten.
    if (!running_.IsActive()) return;
    running_.Kill();
    GameObject* target = element.Get();
    if (!target) return;
    target->SetLocalRotation(rest_.rotation);
    target->SetLocalScale(rest_.scale);
    if (RectTransform* rect = target->GetComponent<RectTransform>())
        rect->anchoredPosition = rest_.anchoredPosition;
}

namespace UiMotions {

UiStateMotion::Motion Shake(float degrees, float shakeSeconds, float pauseSeconds) {
    return [=](GameObject& element) {
        Ref<GameObject> target = &element;
        const Quat rest = element.localRotation();
        // The pause is part of the tween: with the defaults a pass lasts 1.5 s, of which the last
        // 1 s holds angle 0.
        const float cycle = shakeSeconds + pauseSeconds;
        return Tween::Value(0.0f, cycle, cycle,
                            [=](float t) {
                                GameObject* o = target.Get();
                                if (!o) return;
                                float angle = 0.0f;
                                if (t < shakeSeconds) {
                                    const float u = t / shakeSeconds;  // four swings, dying down
                                    // With 12 degrees over 0.5 s, the first peak near t = 0.031 (u
                                    // = 1/16) gives 12 * 15/16 = 11.25 degrees; the swing reaches
                                    // 0 as u nears 1.
                                    angle = degrees * (1.0f - u) *
                                            std::sin(u * 4.0f * 2.0f * std::numbers::pi_v<float>);
                                }
                                o->SetLocalRotation(
                                    rest * glm::angleAxis(glm::radians(angle), Vec3(0, 0, 1)));
                            })
            .SetEase(Ease::Linear)
            .SetLoops(kInfiniteLoops, LoopType::Restart)
            .SetOwner(&element);
    };
}

UiStateMotion::Motion SlideInX(float offset, float seconds) {
    return [=](GameObject& element) {
        Ref<RectTransform> rect = element.GetComponent<RectTransform>();
        // An empty handle counts as no motion, so Stop has nothing to undo.
        if (!rect) return TweenHandle();
        const float restX = rect->anchoredPosition.x;
        // Moved now rather than at the tween's first step, so the element isn't drawn at rest
        // before it slides in.
        rect->anchoredPosition.x = restX + offset;
        return Tween::Value(offset, 0.0f, seconds,
                            [=](float dx) {
                                if (RectTransform* r = rect.Get())
                                    r->anchoredPosition.x = restX + dx;
                            })
            .SetEase(Ease::OutBack)
            .SetOwner(&element);
    };
}

}  // namespace UiMotions
}  // namespace vm
