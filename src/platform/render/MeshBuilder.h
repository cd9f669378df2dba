#pragma once
// Procedural low-poly primitives. Every shape is centred on the origin with +Y up, so that a
// model part scales and places it freely. Sizes are in metres; segment counts are clamped to
// sensible minimums (3 around, 2 rings).

#include "platform/render/MeshData.h"

namespace vm {

class MeshBuilder {
  public:
    static MeshData Box(const Vec3& size = Vec3(1.0f));
    // Axis along Y, from -height/2 to +height/2.
    static MeshData Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 10);
    // Base at -height/2, apex at +height/2.
    static MeshData Cone(float radius = 0.5f, float height = 1.0f, int segments = 10);
    static MeshData Sphere(float radius = 0.5f, int rings = 6, int segments = 10);
    // Total height includes both caps (at least 2 x radius).
    static MeshData Capsule(float radius = 0.5f, float height = 2.0f, int rings = 4,
                            int segments = 10);
    // Flat on y = 0, facing up.
    static MeshData Plane(float width = 1.0f, float depth = 1.0f);
    // Flat annulus on y = 0, facing up; an inner radius of 0 gives a disc.
    static MeshData Ring(float innerRadius = 0.3f, float outerRadius = 0.5f, int segments = 16);
};

}  // namespace vm
