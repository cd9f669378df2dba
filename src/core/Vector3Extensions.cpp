#include "core/Vector3Extensions.h"

#include "platform/engine/Random.h"

namespace vm {

float Vector3Extensions::FastDistance(const Vec3& a, const Vec3& b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return dx * dx + dz * dz;
}

Vec3 Vector3Extensions::GetPerpendicular(const Vec3& v) {
    // Drawing an index "until its component is not zero" never ends for the zero vector.
    if (v == Vec3(0.0f)) return Vec3(0.0f);
    int i = Random::Range(0, 3);
    while (v[i] == 0.0f) i = Random::Range(0, 3);
    Vec3 result = v;
    // Both draws may be 0 (the range includes its ends), which would leave nothing to
    // normalise; draw again in that case.
    do {
        float sum = 0.0f;
        for (int j = 0; j < 3; ++j) {
            if (j == i) continue;
            const float r = Random::Value();
            sum += r * v[j];
            result[j] = r;
        }
        result[i] = -sum / v[i];
    } while (result == Vec3(0.0f));
    return glm::normalize(result);
}

namespace {
// Lower bound first, like the engine's clamp, so a reversed range still gives a defined result.
float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
}  // namespace

Vec3 Vector3Extensions::ClampAxes(const Vec3& v, V3Axis axes, float min, float max) {
    Vec3 result = v;
    if (HasAxis(axes, V3Axis::X)) result.x = Clamp(v.x, min, max);
    if (HasAxis(axes, V3Axis::Y)) result.y = Clamp(v.y, min, max);
    if (HasAxis(axes, V3Axis::Z)) result.z = Clamp(v.z, min, max);
    return result;
}

}  // namespace vm
