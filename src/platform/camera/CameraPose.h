#pragma once
// A camera's pose and lens, the unit that virtual cameras produce and the brain blends.

#include "platform/engine/Math.h"

namespace vm {

struct CameraPose {
    Vec3 position{0.0f};
    Quat rotation = IdentityQuat();
    float fieldOfView = 60.0f;  // vertical, degrees
};

// `t` in [0, 1]: position and lens linearly, rotation along the shortest arc.
inline CameraPose Interpolate(const CameraPose& a, const CameraPose& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
            a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
}

// The blend curve: slow out, slow in (smoothstep).
inline float EaseInOut(float t) {
    t = glm::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace vm
