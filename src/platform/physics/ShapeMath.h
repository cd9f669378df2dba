#pragma once
// Internal to platform/physics: from an object's transform and a collider's fields to the
// Box2D pose and shape. World X is Box2D x, world Z is Box2D y; an object's yaw becomes the
// body angle (measured from its local X axis towards world Z).

#include "platform/engine/GameObject.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace vm {

// Smallest half size or radius given to Box2D (it rejects degenerate shapes).
inline constexpr float kMinShapeSize = 0.01f;

struct ShapePose {
    float x, z, angle;
    Vec3 scale;
};

inline ShapePose ShapePoseOf(const GameObject& object) {
    const Mat4& m = object.LocalToWorld();
    const Vec3 right(m[0]), up(m[1]), forward(m[2]);
    return {m[3].x, m[3].z, std::atan2(right.z, right.x),
            Vec3(glm::length(right), glm::length(up), glm::length(forward))};
}

// A Box2D shape in body space: a box of half size `params` or a circle of radius params.x,
// offset by `offset` (local units), both scaled by the object's world scale.
class ScaledShape {
  public:
    ScaledShape(bool box, const Vec2& params, const Vec2& offset, const Vec3& scale) : box_(box) {
        const b2Vec2 at(offset.x * scale.x, offset.y * scale.z);
        if (box) {
            polygon_.SetAsBox(std::max(params.x * scale.x, kMinShapeSize),
                              std::max(params.y * scale.z, kMinShapeSize), at, 0.0f);
        } else {
            circle_.m_p = at;
            circle_.m_radius = std::max(params.x * std::max(scale.x, scale.z), kMinShapeSize);
        }
    }
    const b2Shape* get() const {
        return box_ ? static_cast<const b2Shape*>(&polygon_)
                    : static_cast<const b2Shape*>(&circle_);
    }

  private:
    bool box_;
    b2PolygonShape polygon_;
    b2CircleShape circle_;
};

}  // namespace vm
