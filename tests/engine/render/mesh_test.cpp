// Built-in shapes: extents match their sizes, normals point outwards and every triangle
// faces the way its normals do (the backend culls by winding).
#include <gtest/gtest.h>

#include "engine/render/MeshData.h"

using namespace engine;

namespace {
// Builds the built-in shapes and checks their geometry directly, without a renderer. The
// parameterised test compares extents, normals and winding for one shape after another. The plain
// tests cover the plane's facing, the sharing of equal meshes, and tubes built from ordinary,
// empty and collapsed point lists. Winding is judged the same way in both places: the cross
// product of two edges must agree with the vertex normals.
struct ShapeCase {
    const char* name;
    MeshShape shape;
    // Half the size on each axis, as shapes are centred on the origin: a 2 x 1 x 3 box gives 1,
    // 0.5, 1.5. A plane has no depth, so its z is 0.
    Vec3 expectedHalf;
};

class Shapes : public ::testing::TestWithParam<ShapeCase> {};
}  // namespace

TEST_P(Shapes, ExtentsNormalsAndWindingAgree) {
    const ShapeCase& c = GetParam();
    MeshData m = meshes::Build(c.shape);
    ASSERT_GT(m.triangleCount(), 0u);
    EXPECT_NEAR(m.boundsMax.x, c.expectedHalf.x, 2e-3f);
    EXPECT_NEAR(m.boundsMax.y, c.expectedHalf.y, 2e-3f);
    EXPECT_NEAR(m.boundsMax.z, c.expectedHalf.z, 2e-3f);
    EXPECT_NEAR(m.boundsMin.y, -c.expectedHalf.y, 2e-3f);
    Vec3 center = (m.boundsMin + m.boundsMax) * 0.5f;
    for (const Vertex& v : m.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1, 1e-3f);
        // Convex shapes: a normal never points back towards the centre.
        if (c.shape.kind != MeshKind::Plane) EXPECT_GE(glm::dot(v.normal, v.position - center), -1e-4f);
    }
    // Counted and checked once at the end, so a shape wound the wrong way gives one failure
    // instead of one for each triangle.
    int wrong = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                     &d = m.vertices[m.indices[i + 2]];
        // Swapping two corners flips the sign of this vector. Corners (0, 0, 0), (0, 1, 0), (1, 0,
        // 0) give (0, 0, -1), which agrees with a plane facing -z.
        Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
        if (glm::length(face) < 1e-9f) continue;  // collapsed at a pole
        // On curved shapes the corner normals differ from the flat face, so their sum is used and
        // only its side matters.
        if (glm::dot(face, a.normal + b.normal + d.normal) <= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << c.name;
}

// The rounded box expects the same extents as the sharp one: rounding cuts into the box and must
// not make it grow.
INSTANTIATE_TEST_SUITE_P(
    Builtin, Shapes,
    ::testing::Values(ShapeCase{"box", {MeshKind::Box, {2, 1, 3}, 0, 24}, {1, 0.5f, 1.5f}},
                      ShapeCase{"rounded_box", {MeshKind::Box, {2, 1, 3}, 0.3f, 24}, {1, 0.5f, 1.5f}},
                      ShapeCase{"sphere", {MeshKind::Sphere, {1, 1, 1}, 0, 24}, {0.5f, 0.5f, 0.5f}},
                      ShapeCase{"ellipsoid", {MeshKind::Sphere, {2, 1, 1}, 0, 32}, {1, 0.5f, 0.5f}},
                      ShapeCase{"capsule", {MeshKind::Capsule, {1, 3, 1}, 0, 24}, {0.5f, 1.5f, 0.5f}},
                      ShapeCase{"cylinder", {MeshKind::Cylinder, {1, 2, 1}, 0, 24}, {0.5f, 1, 0.5f}},
                      ShapeCase{"cone", {MeshKind::Cone, {2, 2, 2}, 0, 24}, {1, 1, 1}},
                      ShapeCase{"plane", {MeshKind::Plane, {4, 2, 1}, 0, 24}, {2, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Shapes, PlaneFacesTheCameraAndSameShapesShareOneMesh) {
    MeshData plane = meshes::Build({MeshKind::Plane, {1, 1, 1}, 0, 8});
    for (const Vertex& v : plane.vertices) EXPECT_EQ(v.normal, Vec3(0, 0, -1));
    MeshShape s{MeshKind::Capsule, {1, 2, 1}, 0, 16};
    // Equal descriptions must give the same pointer, and a change of one size component must give
    // another mesh.
    EXPECT_EQ(meshes::Get(s), meshes::Get(s));
    MeshShape other = s;
    other.size.y = 3;
    EXPECT_NE(meshes::Get(s), meshes::Get(other));
}

TEST(Shapes, TubeHasRoundedEndsAndSurvivesDegenerateInput) {
    MeshData tube;
    meshes::BuildTube({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, 0.25f, 12, 4, tube);
    EXPECT_NEAR(tube.boundsMin.x, -0.25f, 5e-3f) << "the rounded end reaches a radius beyond the first point";
    int wrong = 0;
    for (std::size_t i = 0; i < tube.indices.size(); i += 3) {
        const Vertex &a = tube.vertices[tube.indices[i]], &b = tube.vertices[tube.indices[i + 1]],
                     &d = tube.vertices[tube.indices[i + 2]];
        Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
        if (glm::length(face) > 1e-9f && glm::dot(face, a.normal + b.normal + d.normal) <= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    // The same MeshData is filled again below. Its revision has to rise even when the result is
    // empty, or a user comparing revisions would keep the old tube.
    auto revision = tube.revision;
    meshes::BuildTube({}, 0.25f, 12, 4, tube);
    EXPECT_TRUE(tube.indices.empty());
    EXPECT_GT(tube.revision, revision);
    meshes::BuildTube({{1, 1, 1}}, 0.5f, 12, 4, tube);  // one point: a ball
    // A ball of radius 0.5 is 1 unit high; the tolerance allows for its flat facets.
    EXPECT_NEAR(tube.boundsMax.y - tube.boundsMin.y, 1.0f, 0.02f);
    // Points in one place have no direction between them, and normalising a zero vector would put
    // NaN into the vertices.
    meshes::BuildTube({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 0.5f, 12, 4, tube);  // all in one place
    for (const Vertex& v : tube.vertices) EXPECT_FALSE(std::isnan(v.position.x) || std::isnan(v.normal.x));
}
