/*
 * Turns an animation state and a time into procedural offsets and applies them to two nodes of a
 * model, the rig and its weapon arm. Evaluate holds the curves and keeps no state; Apply captures
 * the rest transforms on its first call and rebuilds the pose from them every time. Awake and
 * OnDestroy maintain the shared instance list that All returns.
 */
#include "platform/render/ModelPose.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceList.h"

#include <algorithm>
#include <cmath>

namespace vm {
namespace {

constexpr float kTau = 6.28318530718f;

// Wraps by floor, so negative times loop as well: -0.25 gives 0.75.
float Fraction(float t) {
    return t - std::floor(t);
}
// Cubic ease with zero slope at both ends, so motions start and stop without a jerk; 0.25 gives
// 0.15625.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
// Remaps t in [a, b] to [0, 1], clamped.
float Span(float t, float a, float b) {
    return std::clamp((t - a) / (b - a), 0.0f, 1.0f);
}

}  // namespace

void ModelPose::Awake() {
    InstanceList<ModelPose>::Add(this);
}
void ModelPose::OnDestroy() {
    InstanceList<ModelPose>::Remove(this);
}
const std::vector<ModelPose*>& ModelPose::All() {
    return InstanceList<ModelPose>::All();
}

PoseOffsets ModelPose::Evaluate(std::string_view state, float time) {
    PoseOffsets o;
    if (state == "Idle") {
        const float s = std::sin(kTau * Fraction(time));
        o.bob = 0.025f * s;
        o.squash = 1.0f + 0.02f * s;
    } else if (state == "Move") {
        // Two steps per cycle: the body hops on each footfall.
        const float step = std::fabs(std::sin(kTau * Fraction(time)));
        o.bob = 0.09f * step;
        o.squash = 0.96f + 0.06f * step;
        o.lean = 10.0f;
        o.swing = 18.0f * std::sin(kTau * Fraction(time));
    } else if (state == "Attack") {
        const float t = std::clamp(time, 0.0f, 1.0f);
        const float windUp = Smooth(Span(t, 0.0f, 0.3f));
        const float strike = Smooth(Span(t, 0.3f, kAttackHitTime));
        // From the hit at 0.45 until 0.6 all three factors stand still, so the arm holds at -140 +
        // 100 = -40 degrees before easing back to rest.
        const float recover = Smooth(Span(t, 0.6f, 1.0f));
        // The arm rises forward and overhead, then chops down to chest height at the hit.
        o.swing = (-140.0f * windUp + 100.0f * strike) * (1.0f - recover);
        o.lean = (-6.0f * windUp + 16.0f * strike) * (1.0f - recover);
    } else if (state == "Death") {
        const float t = Span(time, 0.0f, 0.5f);
        o.fall = 90.0f * t * t;  // accelerates like a topple
        o.swing = 40.0f * Smooth(t);
        // Dips to 0.9 at 0.6, just after the fall ends, and is back to 1 at 0.8.
        o.squash = 1.0f - 0.1f * Smooth(Span(time, 0.5f, 0.6f)) * (1.0f - Span(time, 0.6f, 0.8f));
    } else if (state == "Upgrade") {
        // A cheer: the weapon goes up overhead, the body hops once, and all settles by the end.
        const float t = std::clamp(time, 0.0f, 1.0f);
        const float raised = Smooth(Span(t, 0.0f, 0.2f)) * (1.0f - Smooth(Span(t, 0.75f, 1.0f)));
        // Half a sine wave per span: the hop peaks at 0.375, then the landing squashes the body to
        // 0.9 at 0.625.
        const float hop = std::sin(0.5f * kTau * Span(t, 0.2f, 0.55f));
        const float land = std::sin(0.5f * kTau * Span(t, 0.55f, 0.7f));
        o.swing = -105.0f * raised;  // the arm forward, the sword upright
        o.lean = -8.0f * raised;
        o.bob = 0.2f * hop;
        o.squash = 1.0f + 0.06f * hop - 0.1f * land;
    }
    return o;
}

void ModelPose::Apply() {
    if (!bound_) {
        // Set even when no Rig is found, so a Rig added after the first call is not picked up.
        bound_ = true;
        rig_ = gameObject().Find("Rig");
        arm_ = rig_ ? rig_->Find("WeaponArm") : nullptr;
        if (GameObject* rig = rig_.Get())
            rigRest_ = {rig->localPosition(), rig->localRotation(), rig->localScale()};
        if (GameObject* arm = arm_.Get())
            armRest_ = {arm->localPosition(), arm->localRotation(), arm->localScale()};
    }
    const PoseOffsets o = Evaluate(state, normalizedTime);
    if (GameObject* rig = rig_.Get()) {
        // Built from the rest values, not the current ones; otherwise each frame's offset would
        // pile onto the last.
        rig->SetLocalPosition(rigRest_.position + Vec3(0.0f, o.bob, 0.0f));
        rig->SetLocalRotation(rigRest_.rotation * QuatFromEuler({o.lean, 0.0f, o.fall}));
        rig->SetLocalScale(rigRest_.scale * Vec3(1.0f, o.squash, 1.0f));
    }
    if (GameObject* arm = arm_.Get())
        arm->SetLocalRotation(armRest_.rotation * QuatFromEuler({o.swing, 0.0f, 0.0f}));
}

}  // namespace vm
