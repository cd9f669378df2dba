#include "platform/engine/Math.h"

#include <cmath>

namespace vm {

Vec3 EulerFromQuat(const Quat& qIn) {
    const Quat q = glm::normalize(qIn);
    // Rotation matrix of Y * X * Z; read the angles back out of it.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    const float sinX = -m[2][1];
    float x, y, z;
    if (std::abs(sinX) < 0.9999f) {
        x = std::asin(sinX);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: fold roll into yaw
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float rad) {
        float d = glm::degrees(rad);
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        if (d >= 360.0f) d -= 360.0f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quat LookRotation(const Vec3& direction, const Vec3& up) {
    const float len = glm::length(direction);
    if (len < 1e-6f) return IdentityQuat();
    const Vec3 f = direction / len;
    Vec3 u = up;
    if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f) u = std::abs(f.y) < 0.9f ? kUp : kForward;
    const Vec3 r = glm::normalize(glm::cross(u, f));
    const Vec3 realUp = glm::cross(f, r);
    glm::mat3 m(r, realUp, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace vm
