/*
 * Computes candidate camera poses from follow and look-at targets, then adds shake. Awake and
 * OnDestroy maintain the list that the brain searches, while OnEnable stamps the order it uses for
 * ties. UpdateState must run before State() reflects any change of target or settings.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/engine/InstanceList.h"

#include <algorithm>
#include <cmath>

namespace vm {
namespace {

uint64_t gActivations = 0;

// Smooth noise in [-1, 1]: two sines at incommensurate rates, per axis.
float Wave(double phase, double seed) {
    // The weights 0.6 and 0.4 add up to 1, which bounds the result; `seed` shifts the sines so the
    // axes do not move together.
    constexpr double kTau = 6.283185307179586;
    return float(0.6 * std::sin(kTau * phase + seed) +
                 0.4 * std::sin(kTau * 2.31 * phase + 3.7 * seed));
}

}  // namespace

const std::vector<VirtualCamera*>& VirtualCamera::All() {
    return InstanceList<VirtualCamera>::All();
}

void VirtualCamera::Awake() {
    InstanceList<VirtualCamera>::Add(this);
}
void VirtualCamera::OnEnable() {
    activationIndex_ = ++gActivations;
}
void VirtualCamera::OnDestroy() {
    InstanceList<VirtualCamera>::Remove(this);
}

void VirtualCamera::UpdateState(float dt) {
    const GameObject& self = gameObject();
    CameraPose pose;
    pose.fieldOfView = fieldOfView;
    const GameObject* target = follow.Get();
    pose.position = target ? target->position() + followOffset : self.position();
    const GameObject* focus = lookAt.Get();
    const Vec3 toFocus = focus ? focus->position() - pose.position : Vec3(0.0f);
    // A focus at the camera's own position gives no direction to turn to.
    pose.rotation = glm::length(toFocus) > 1e-5f ? LookRotation(toFocus) : self.rotation();

    if (noise.frequencyGain > 0.0f && noise.amplitudeGain != 0.0f) {
        // Accumulated per camera, so changing the frequency alters the speed without a jump. A
        // `dt` of 0 freezes the shake at its current offset.
        noisePhase_ += double(dt) * double(noise.frequency) * double(noise.frequencyGain);
        const float a = noise.amplitude * noise.amplitudeGain;
        const Vec3 shake{Wave(noisePhase_, 0.0), Wave(noisePhase_, 1.3), Wave(noisePhase_, 2.9)};
        // The offset follows the view's own axes; the roll comes afterwards and reuses the
        // sideways wave.
        pose.position += pose.rotation * (shake * a);
        pose.rotation = pose.rotation * glm::angleAxis(glm::radians(a * shake.x), kForward);
    }
    state_ = pose;
}

}  // namespace vm
