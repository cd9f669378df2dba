/*
 * Checks vector helpers for ground distance, random perpendiculars and per-axis clamping, using
 * fixed inputs and a seeded random source.
 */
#include "core/Vector3Extensions.h"

#include "platform/engine/Random.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(Vector3ExtensionsTest, FastDistanceIsTheSquaredGroundDistance) {
    // Height is ignored and no root is taken: 3 * 3 + 4 * 4 = 25, despite the 12 units between the
    // y values.
    EXPECT_FLOAT_EQ(Vector3Extensions::FastDistance({1, 5, 2}, {4, -7, 6}), 25.0f);
    EXPECT_FLOAT_EQ(Vector3Extensions::FastDistance({0, 0, 0}, {0, 9, 0}), 0.0f);
}

TEST(Vector3ExtensionsTest, GetPerpendicularGivesARandomUnitVectorAtRightAngles) {
    // A fixed seed makes a failing draw repeatable.
    Random::Seed(7);
    const Vec3 inputs[] = {{1, 0, 0}, {0, 0, -3}, {1, 2, 3}, {-0.5f, 0, 4}, {1e-3f, 1e3f, 0}};
    for (const Vec3& v : inputs) {
        for (int draw = 0; draw < 50; ++draw) {
            const Vec3 p = Vector3Extensions::GetPerpendicular(v);
            EXPECT_NEAR(glm::length(p), 1.0f, 1e-5f);
            // The input is normalized first so that the tolerance measures the angle and not the
            // input's length.
            EXPECT_NEAR(glm::dot(p, glm::normalize(v)), 0.0f, 1e-4f);
        }
    }
}

TEST(Vector3ExtensionsTest, GetPerpendicularOfTheZeroVectorIsZeroInsteadOfDrawingForever) {
    EXPECT_EQ(Vector3Extensions::GetPerpendicular(Vec3(0.0f)), Vec3(0.0f));
}

TEST(Vector3ExtensionsTest, ClampAxesClampsOnlyTheSelectedComponents) {
    const Vec3 v{-5, 0.5f, 9};
    EXPECT_EQ(Vector3Extensions::ClampAxes(v, V3Axis::None, 0, 1), v);
    EXPECT_EQ(Vector3Extensions::ClampAxes(v, V3Axis::X, 0, 1), Vec3(0, 0.5f, 9));
    EXPECT_EQ(Vector3Extensions::ClampAxes(v, V3Axis::X | V3Axis::Z, 0, 1), Vec3(0, 0.5f, 1));
    EXPECT_EQ(Vector3Extensions::ClampAxes(v, V3Axis::Y, 0.6f, 1), Vec3(-5, 0.6f, 9));
    // With all axes selected, y stays at 0.5 because it already lies within -1 to 2.
    EXPECT_EQ(Vector3Extensions::ClampAxes(v, V3Axis::All, -1, 2), Vec3(-1, 0.5f, 2));
}

}  // namespace
}  // namespace vm
