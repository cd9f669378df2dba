/*
 * Finds where a ray enters a box by narrowing one distance interval axis by axis; an empty
 * interval is a miss.
 */
#include "platform/physics/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vm {

std::optional<float> Bounds::IntersectRay(const Vec3& origin, const Vec3& direction,
                                          float maxDistance) const {
    // A ray that starts inside reports no hit, not distance 0.
    if (Contains(origin)) return std::nullopt;
    const Vec3 lo = min(), hi = max();
    float tNear = 0.0f;
    float tFar = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis], d = direction[axis];
        if (std::fabs(d) < 1e-8f) {
            if (o < lo[axis] || o > hi[axis]) return std::nullopt;  // parallel and outside
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
        // Entering x at 5 but leaving z at 3 means the ray misses.
        if (tNear > tFar) return std::nullopt;
    }
    return tNear;
}

}  // namespace vm
