#pragma once
// Vector types and the few conversions the game needs.
// World axes: +Y is up, +Z is an object's forward, +X its right; angles in degrees at the API.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace vm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

inline Quat IdentityQuat() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Euler angles in degrees, applied Z, then X, then Y (roll, pitch, yaw), so that (0, y, 0)
// is a pure turn about the up axis.
inline Quat QuatFromEuler(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

// Inverse of QuatFromEuler, each angle in [0, 360).
Vec3 EulerFromQuat(const Quat& q);

// Rotation whose forward (+Z) points along `direction`; identity for a zero direction.
Quat LookRotation(const Vec3& direction, const Vec3& up = kUp);

}  // namespace vm
