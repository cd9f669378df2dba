#pragma once
// Small vector conveniences on top of glm.

#include "platform/engine/Math.h"

namespace vm {

// Which components of a vector an operation touches; combine with |.
enum class V3Axis : int { None = 0, X = 1, Y = 2, Z = 4, All = -1 };

constexpr V3Axis operator|(V3Axis a, V3Axis b) {
    return V3Axis(int(a) | int(b));
}
constexpr V3Axis operator&(V3Axis a, V3Axis b) {
    return V3Axis(int(a) & int(b));
}
constexpr bool HasAxis(V3Axis axes, V3Axis axis) {
    return (axes & axis) != V3Axis::None;
}

class Vector3Extensions {
  public:
    // Squared distance on the ground plane (x and z only, height ignored); compare it with a
    // squared radius.
    static float FastDistance(const Vec3& a, const Vec3& b);

    // A random unit vector perpendicular to `v`, drawn from the general random source: the
    // components other than one non-zero component i are replaced by draws in [0, 1] and
    // component i is solved for a zero dot product. The zero vector has no perpendicular
    // direction to speak of and gives the zero vector.
    static Vec3 GetPerpendicular(const Vec3& v);

    // `v` with the components selected by `axes` clamped to [min, max]; None leaves it as is.
    static Vec3 ClampAxes(const Vec3& v, V3Axis axes, float min, float max);
};

}  // namespace vm
