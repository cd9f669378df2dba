/*
 * Checks the geometry that MeshBuilder generates, without a GL context. The closed shapes share
 * one parameterised test, which builds the mesh from its table row and compares the bounds with
 * the half size given there. Flat shapes, and MeshData's own appending and filtering, have
 * separate tests because they have no inside to face away from or no shape to measure. Vertices
 * are unindexed triples throughout: triangle t starts at vertex 3t.
 */
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vm {
namespace {

// One table row. The mesh is built by a function so that this happens inside the running test, not
// while tests are registered. The name becomes the test's suffix, so it must be unique and made of
// letters, digits or underscores.
struct ShapeCase {
    std::string name;
    std::function<MeshData()> build;
    Vec3 halfExtents;  // expected bounding box half size
};

class ClosedShapes : public ::testing::TestWithParam<ShapeCase> {};

// Convex shapes centred on the origin: every face must point away from the centre, with one
// unit normal shared by its three corners (flat shading), and the bounds must match the size.
TEST_P(ClosedShapes, HaveFlatOutwardFacesAndTheRequestedSize) {
    const MeshData mesh = GetParam().build();
    // An empty mesh would skip the loop and leave every per-face check unmade.
    ASSERT_GT(mesh.TriangleCount(), 0u);
    ASSERT_EQ(mesh.vertices.size() % 3, 0u);
    // The bounds start inside out, so the first vertex replaces both.
    Vec3 lo(1e9f), hi(-1e9f);
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const MeshVertex* v = &mesh.vertices[3 * t];
        const Vec3 centroid = (v[0].position + v[1].position + v[2].position) / 3.0f;
        EXPECT_NEAR(glm::length(v[0].normal), 1.0f, 1e-4f);
        EXPECT_EQ(v[0].normal, v[1].normal);
        EXPECT_EQ(v[0].normal, v[2].normal);
        EXPECT_GT(glm::dot(v[0].normal, centroid), 0.0f) << "triangle " << t << " faces inwards";
        // The winding agrees with the normal (counter-clockwise from the front).
        const Vec3 n = glm::cross(v[1].position - v[0].position, v[2].position - v[0].position);
        // The cross product is not normalised, since only its sign against the stored normal
        // matters here.
        EXPECT_GT(glm::dot(n, v[0].normal), 0.0f);
        for (int k = 0; k < 3; ++k) {
            lo = glm::min(lo, v[k].position);
            hi = glm::max(hi, v[k].position);
        }
    }
    const Vec3 half = GetParam().halfExtents;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(hi[axis], half[axis], 1e-3f) << "axis " << axis;
        EXPECT_NEAR(lo[axis], -half[axis], 1e-3f) << "axis " << axis;
    }
}

// Half extents follow from the arguments: Box({2, 1, 4}) spans 1, 0.5 and 2 either side of the
// centre. A capsule's height includes its caps, so height 3 gives 1.5. A height of 0.2 is less
// than the two caps of radius 0.5 need, and the result is a sphere with half size 0.5.
INSTANTIATE_TEST_SUITE_P(
    Primitives, ClosedShapes,
    ::testing::Values(
        ShapeCase{"Box",
                  [] {
                      return MeshBuilder::Box({2, 1, 4});
                  },
                  {1, 0.5f, 2}},
        // 8 sides put a vertex on each axis, so the bounds are exact.
        ShapeCase{"Cylinder", [] { return MeshBuilder::Cylinder(1, 3, 8); }, {1, 1.5f, 1}},
        ShapeCase{"Cone", [] { return MeshBuilder::Cone(0.5f, 1, 8); }, {0.5f, 0.5f, 0.5f}},
        ShapeCase{"Sphere", [] { return MeshBuilder::Sphere(0.5f, 6, 8); }, {0.5f, 0.5f, 0.5f}},
        ShapeCase{
            "Capsule", [] { return MeshBuilder::Capsule(0.5f, 3, 3, 8); }, {0.5f, 1.5f, 0.5f}},
        ShapeCase{"CapsuleShorterThanItsCaps",
                  [] { return MeshBuilder::Capsule(0.5f, 0.2f, 3, 8); },
                  {0.5f, 0.5f, 0.5f}}),
    [](const auto& info) { return info.param.name; });

TEST(FlatShapes, PlaneAndRingFaceUpOnTheFloor) {
    for (const MeshData& mesh : {MeshBuilder::Plane(2, 3), MeshBuilder::Ring(0.3f, 0.5f, 12),
                                 MeshBuilder::Ring(0, 0.5f, 12)}) {
        ASSERT_GT(mesh.TriangleCount(), 0u);
        for (const MeshVertex& v : mesh.vertices) {
            EXPECT_EQ(v.normal, Vec3(0, 1, 0));
            EXPECT_FLOAT_EQ(v.position.y, 0.0f);
        }
    }
}

TEST(FlatShapes, ADiscHasNoDegenerateTrianglesAndARingHasAHole) {
    // A segment with a hole is a quad of two triangles, 24 for 12 segments. At inner radius 0 the
    // quad's inner edge shrinks to a point, which leaves one triangle each, 12 in all.
    EXPECT_EQ(MeshBuilder::Ring(0.0f, 0.5f, 12).TriangleCount(), 12u);
    const MeshData ring = MeshBuilder::Ring(0.3f, 0.5f, 12);
    EXPECT_EQ(ring.TriangleCount(), 24u);
    for (const MeshVertex& v : ring.vertices)
        EXPECT_GE(glm::length(Vec2(v.position.x, v.position.z)), 0.3f - 1e-4f);
}

TEST(MeshData, AppendMovesVerticesAndKeepsNormalsUnit) {
    MeshData combined;
    // The scale applies first and the move second: x runs from -0.5..0.5 to -1.5..1.5 and then to
    // 3.5..6.5. The uneven scale would also change the length of the x normals, so Append has to
    // bring them back to unit length.
    combined.Append(MeshBuilder::Box(Vec3(1)),
                    glm::translate(Mat4(1), Vec3(5, 0, 0)) * glm::scale(Mat4(1), Vec3(3, 1, 1)));
    ASSERT_EQ(combined.TriangleCount(), 12u);
    for (const MeshVertex& v : combined.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-5f);
        EXPECT_GE(v.position.x, 3.5f - 1e-5f);
        EXPECT_LE(v.position.x, 6.5f + 1e-5f);
    }
}

TEST(MeshData, DegenerateTrianglesAreDropped) {
    MeshData mesh;
    // Three points on one line span no area, so no normal could be computed for them.
    mesh.AddTriangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
    EXPECT_EQ(mesh.TriangleCount(), 0u);
}

}  // namespace
}  // namespace vm
