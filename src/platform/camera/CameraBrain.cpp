/*
 * Each frame picks the winning virtual camera, updates its pose, blends towards it if needed and
 * writes the result to this object and its Camera. `output_` holds the last pose applied and
 * serves as the start of the next blend.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace vm {

VirtualCamera* CameraBrain::Resolve(const Scene& scene) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : VirtualCamera::All()) {
        if (&v->scene() != &scene || v->IsDestroyed() || !v->IsActiveAndEnabled() ||
            v->gameObject().IsDestroying())
            continue;
        // Activation order breaks ties, so the result does not depend on list order.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationIndex() > best->activationIndex()))
            best = v;
    }
    return best;
}

void CameraBrain::LateUpdate() {
    Refresh(ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void CameraBrain::Refresh(float dt) {
    VirtualCamera* best = Resolve(scene());
    if (!best) {
        // `output_` and `hasOutput_` survive, so the next live camera is blended to from the last
        // pose.
        active_ = nullptr;
        return;
    }
    best->UpdateState(dt);
    if (best != active_.Get()) {
        // Blending requires a positive duration, which keeps the division below valid.
        const bool cut = !hasOutput_ || defaultBlend_ <= 0.0f;
        blending_ = !cut;
        blendFrom_ = output_;
        blendDuration_ = defaultBlend_;
        blendElapsed_ = 0.0f;
        active_ = best;
    } else if (blending_) {
        blendElapsed_ += dt;
    }
    // The target is read every frame, so a blend follows a moving view. Time starts at 0 on the
    // frame of the switch; 0.25 s into a 1 s blend the eased weight is 0.156.
    const CameraPose& target = best->State();
    if (blending_) {
        const float t = blendElapsed_ / blendDuration_;
        if (t >= 1.0f) {
            blending_ = false;
            output_ = target;
        } else {
            output_ = Interpolate(blendFrom_, target, EaseInOut(t));
        }
    } else {
        output_ = target;
    }
    hasOutput_ = true;
    Apply();
}

void CameraBrain::Apply() {
    gameObject().SetPositionAndRotation(output_.position, output_.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = output_.fieldOfView;
}

}  // namespace vm
