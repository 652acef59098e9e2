/*
 * Builds the engine's primitive meshes at the various levels of detail and measures the vertices
 * and triangles that come back. PrimitiveCase holds what a shape should measure, the parameterised
 * tests run through those cases, and CheckShape does the geometry: extent, normals, winding. Plain
 * tests then cover what sets single shapes apart, such as the ring's open middle, the shadow's
 * fade or the corners on a round rim, counted by RimCorners. The last test covers looking a
 * primitive up by its name. The tests share no state, since each builds its own meshes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "platform/render/PrimitiveMeshes.h"

namespace {

using namespace Engine;

// One row of the table below: a primitive and the opposite corners of the box it should fill. The
// flat shapes have y = 0 in both corners.
struct PrimitiveCase {
    Primitive primitive;
    Vec3 min;
    Vec3 max;
    bool closed;  // a solid whose normals all point away from its centre
};

// The parameterised tests run as "All/PrimitiveMeshes", so the plain TESTs further down can use
// the same name without clashing with this fixture.
class PrimitiveMeshes : public ::testing::TestWithParam<PrimitiveCase> {};

/// The mesh fills the case's box (up to `slack` short of its sides, where a
/// polygon of few sides stands in for a circle), has unit normals (pointing
/// away from the centre on solids) and only proper triangles, each facing outward.
void CheckShape(const PrimitiveCase& c, const MeshData& mesh, float slack) {
    // ASSERT returns from this helper alone, so after a failure here the caller still goes on to
    // its next detail.
    ASSERT_FALSE(mesh.Empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    // Starts inside out, beyond the size of these unit shapes, so that the first vertex replaces
    // both corners.
    Vec3 low(1e9f), high(-1e9f);
    for (const MeshVertex& v : mesh.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        // The solids are centred on the origin, so a vertex's position is also its direction from
        // the centre, and a negative dot product means a normal turned inward.
        if (c.closed) {
            EXPECT_GE(glm::dot(v.normal, v.position), -1e-4f) << "normal points inward";
        }
    }
    // Each side is bounded from both directions. With min -0.5 and slack 0.067 the lowest vertex
    // must lie between -0.5001 and -0.433: it may fall short of the box but not stick out. For
    // flat shapes the outer bounds hold y within 1e-4 of zero, whatever the slack.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(low[axis], c.min[axis] - 1e-4f) << "axis " << axis;
        EXPECT_LE(low[axis], c.min[axis] + slack) << "axis " << axis;
        EXPECT_LE(high[axis], c.max[axis] + 1e-4f) << "axis " << axis;
        EXPECT_GE(high[axis], c.max[axis] - slack) << "axis " << axis;
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Checked before use, because indexing a vector past its end is undefined rather than a
        // test failure.
        ASSERT_LT(mesh.indices[i], mesh.vertices.size());
        ASSERT_LT(mesh.indices[i + 1], mesh.vertices.size());
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& d = mesh.vertices[mesh.indices[i + 2]];
        // The cross product's length is twice the triangle's area, and its direction follows the
        // order of the corners: it points to the side from which a, b, d run counter-clockwise.
        const Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
        EXPECT_GT(glm::length(face), 1e-6f) << "triangle " << i / 3 << " has no area";
        // Compared with the sum of the three normals, because on a curved surface a single
        // corner's normal leans away from the triangle's own.
        EXPECT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0.0f) << "triangle " << i / 3 << " faces inward";
    }
}

TEST_P(PrimitiveMeshes, HaveTheirUnitSizeAndOutwardFrontFacesAtEveryDetail) {
    const PrimitiveCase& c = GetParam();
    for (std::size_t detail = 0; detail < DetailCount; ++detail) {
        SCOPED_TRACE("detail " + std::to_string(detail));
        // 48 and 12 segments reach the circle on both axes; 6 fall short on one by 0.5 * (1 - cos 30°).
        const float slack = static_cast<Detail>(detail) == Detail::Lowest ? 0.067f : 1e-4f;
        CheckShape(c, BuildPrimitive(c.primitive, static_cast<Detail>(detail)), slack);
    }
}

TEST_P(PrimitiveMeshes, LowerDetailsHaveFewerTrianglesWhenCurved) {
    // Index counts stand in for triangle counts, at three indices per triangle.
    const Primitive p = GetParam().primitive;
    const std::size_t full = BuildPrimitive(p, Detail::Full).indices.size();
    const std::size_t low = BuildPrimitive(p, Detail::Low).indices.size();
    const std::size_t lowest = BuildPrimitive(p, Detail::Lowest).indices.size();
    // These three have no round outline to simplify, so a lower detail must leave them as they
    // are. The others must lose triangles at both steps.
    if (p == Primitive::Box || p == Primitive::Plane || p == Primitive::Shadow) {
        EXPECT_EQ(low, full);
        EXPECT_EQ(lowest, full);
    } else {
        EXPECT_LT(low, full);
        EXPECT_LT(lowest, low);
    }
}

// The last argument names each case after its primitive, so a failure reads as a shape and not as
// an index. GoogleTest accepts just letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    All, PrimitiveMeshes,
    ::testing::Values(PrimitiveCase{Primitive::Box, Vec3(-0.5f), Vec3(0.5f), true},
                      PrimitiveCase{Primitive::Sphere, Vec3(-0.5f), Vec3(0.5f), true},
                      PrimitiveCase{Primitive::Capsule, Vec3(-0.5f), Vec3(0.5f), true},
                      PrimitiveCase{Primitive::Cylinder, Vec3(-0.5f), Vec3(0.5f), true},
                      PrimitiveCase{Primitive::Plane, Vec3(-0.5f, 0.0f, -0.5f), Vec3(0.5f, 0.0f, 0.5f), false},
                      PrimitiveCase{Primitive::Disc, Vec3(-0.5f, 0.0f, -0.5f), Vec3(0.5f, 0.0f, 0.5f), false},
                      PrimitiveCase{Primitive::Ring, Vec3(-0.5f, 0.0f, -0.5f), Vec3(0.5f, 0.0f, 0.5f), false},
                      PrimitiveCase{Primitive::Shadow, Vec3(-0.5f, 0.0f, -0.5f), Vec3(0.5f, 0.0f, 0.5f), false}),
    [](const auto& info) { return std::string(PrimitiveNames[static_cast<std::size_t>(info.param.primitive)]); });

// CheckShape ties the triangles to the normals, whichever way those point. This pins the normals
// themselves to +y, so the two together make the front face the upper one.
TEST(PrimitiveMeshes, FlatOnesFaceUp) {
    for (Primitive p : {Primitive::Plane, Primitive::Disc, Primitive::Ring, Primitive::Shadow}) {
        for (const MeshVertex& v : BuildPrimitive(p, Detail::Low).vertices) EXPECT_EQ(v.normal, Vec3(0.0f, 1.0f, 0.0f));
    }
}

// Looks at vertices alone. The straight edges between the inner ones pass slightly closer to the
// middle than 0.35.
TEST(PrimitiveMeshes, RingLeavesItsMiddleOpen) {
    for (const MeshVertex& v : BuildPrimitive(Primitive::Ring).vertices) {
        EXPECT_GE(glm::length(Vec2(v.position.x, v.position.z)), 0.35f - 1e-4f);
    }
}

/// How many vertices lie at the mesh's widest horizontal radius, at different angles.
std::size_t RimCorners(const MeshData& mesh) {
    // The radius has to be known before corners can be counted, hence two passes over the
    // vertices.
    float widest = 0.0f;
    for (const MeshVertex& v : mesh.vertices) widest = std::max(widest, glm::length(Vec2(v.position.x, v.position.z)));
    std::vector<float> angles;
    for (const MeshVertex& v : mesh.vertices) {
        // Leaves out vertices inside the rim, such as a ring's inner edge.
        if (glm::length(Vec2(v.position.x, v.position.z)) < widest - 1e-4f) continue;
        const float angle = std::atan2(v.position.z, v.position.x);
        // Vertices that share a direction, for instance where a cylinder's side and cap meet with
        // different normals, count as one corner.
        if (std::none_of(angles.begin(), angles.end(), [&](float a) { return std::abs(a - angle) < 1e-4f; })) angles.push_back(angle);
    }
    return angles.size();
}

TEST(PrimitiveMeshes, RoundOnesHaveAtLeast48CornersAtFullDetail) {
    // At 48 corners a circle 460 pixels across strays less than half a pixel from its polygon.
    for (Primitive p : {Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder, Primitive::Disc, Primitive::Ring}) {
        // The radius of such a circle is 230 pixels, and 230 * (1 - cos(180° / 48)) is about 0.49.
        EXPECT_GE(RimCorners(BuildPrimitive(p, Detail::Full)), 48u) << PrimitiveNames[static_cast<std::size_t>(p)];
    }
}

// The shadow carries 1 at its middle and its rim alike, so the value marks the mesh as fading and
// is not the falloff itself.
TEST(PrimitiveMeshes, OnlyTheShadowFadesRadially) {
    for (std::size_t i = 0; i < PrimitiveCount; ++i) {
        const auto p = static_cast<Primitive>(i);
        const float wanted = p == Primitive::Shadow ? 1.0f : 0.0f;
        for (const MeshVertex& v : BuildPrimitive(p, Detail::Low).vertices) EXPECT_EQ(v.fade, wanted) << PrimitiveNames[i];
    }
}

// The round trip also holds the order of PrimitiveNames to the order of the enum. Lookup is
// case-sensitive, and an unknown or empty name finds nothing.
TEST(PrimitiveNames, AreFoundByTheirContentNamesOnly) {
    for (std::size_t i = 0; i < PrimitiveCount; ++i) EXPECT_EQ(PrimitiveNamed(PrimitiveNames[i]), static_cast<Primitive>(i));
    EXPECT_FALSE(PrimitiveNamed("box"));
    EXPECT_FALSE(PrimitiveNamed("Collider"));
    EXPECT_FALSE(PrimitiveNamed(""));
}

}  // namespace
