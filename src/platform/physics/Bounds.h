#pragma once
// Bounds: an axis-aligned box in world space (metres), as centre and half extents.

#include "platform/engine/Math.h"

#include <optional>

namespace vm {

struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};  // half the size on each axis, >= 0

    static Bounds FromMinMax(const Vec3& min, const Vec3& max) {
        return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
    }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }

    // Inclusive on every face, so a flat box (zero height) still contains points on its plane.
    bool Contains(const Vec3& p) const {
        const Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
    // Grows the box to include `other`.
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
    // Distance along the normalised `direction` at which a ray from `origin` enters the box,
    // if it does within `maxDistance`. A ray that starts inside reports nothing.
    std::optional<float> IntersectRay(const Vec3& origin, const Vec3& direction,
                                      float maxDistance) const;
};

}  // namespace vm
