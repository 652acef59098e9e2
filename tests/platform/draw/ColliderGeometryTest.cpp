/*
 * Checks the geometry drawn for a flat collider mesh: the surface itself and, given a depth, walls
 * hanging from its open edges. The fixture makes a square ground with a square opening, so there
 * are edges of both kinds, facing opposite ways. The tests read the index list in two parts,
 * surface triangles first and wall triangles after them, and judge winding, normals and shades
 * from the vertices.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/draw/ColliderGeometry.h"
#include "platform/physics/Mesh.h"
#include "platform/physics/PolygonCollider2D.h"

namespace {

using namespace Engine;

/// A 4 x 4 ground in the x-z plane around the origin with a 2 x 2 opening in its middle.
class ColliderGeometry : public ::testing::Test {
protected:
    ColliderGeometry() {
        PolygonCollider2D& polygon = *scene.CreateObject("Ground").AddComponent<PolygonCollider2D>();
        // In this plane the second number of each Vec2 below is z, and the surface lies at y = 0.
        polygon.SetPlane(PolygonPlane::XZ);
        polygon.SetPathCount(2);
        const Vec2 outer[] = {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
        const Vec2 hole[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        polygon.SetPath(0, outer);
        // Both paths run the same way round; the second one is an opening because it lies inside
        // the first.
        polygon.SetPath(1, hole);
        surface = polygon.CreateMesh(false, false);
    }

    // The corners of the opening are at 1, so its walls have |x| and |z| up to 1, while an outer
    // wall has one of them at 2. The extra 0.01 takes up rounding.
    static bool OnOpening(const Vec3& p) { return std::fabs(p.x) < 1.01f && std::fabs(p.z) < 1.01f; }

    Scene scene;
    MeshHandle surface;
};

TEST_F(ColliderGeometry, SurfaceAloneWithoutDepth) {
    ASSERT_FALSE(surface->IsEmpty());
    const MeshData drawn = BuildColliderGeometry(*surface, 0.0f);
    EXPECT_EQ(drawn.vertices.size(), surface->Vertices().size());
    EXPECT_EQ(drawn.indices.size(), surface->Triangles().size() * 3);
    for (std::size_t i = 0; i < drawn.indices.size(); i += 3) {
        const Vec3 a = drawn.vertices[drawn.indices[i]].position, b = drawn.vertices[drawn.indices[i + 1]].position,
                   c = drawn.vertices[drawn.indices[i + 2]].position;
        // A cross product pointing up means that the corners run counter-clockwise seen from
        // above.
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "the surface faces up";
    }
}

TEST_F(ColliderGeometry, WallsHangFromEveryOpenEdgeAndFaceAwayFromTheSurface) {
    const float depth = 2.5f;
    const MeshData drawn = BuildColliderGeometry(*surface, depth);
    const std::size_t surfaceIndices = surface->Triangles().size() * 3;
    ASSERT_GT(drawn.indices.size(), surfaceIndices);
    const std::size_t wallTriangles = (drawn.indices.size() - surfaceIndices) / 3;
    EXPECT_EQ(wallTriangles, 16u) << "two triangles for each of the 4 outer and 4 opening edges";

    int openingWalls = 0;
    for (std::size_t i = surfaceIndices; i < drawn.indices.size(); i += 3) {
        const MeshVertex& a = drawn.vertices[drawn.indices[i]];
        const MeshVertex& b = drawn.vertices[drawn.indices[i + 1]];
        const MeshVertex& c = drawn.vertices[drawn.indices[i + 2]];
        for (const MeshVertex* v : {&a, &b, &c}) {
            // Walls have corners at two heights, the surface's 0 and -2.5, with nothing in
            // between.
            EXPECT_TRUE(std::fabs(v->position.y) < 1e-5f || std::fabs(v->position.y + depth) < 1e-5f);
            EXPECT_NEAR(v->normal.y, 0.0f, 1e-6f);
            EXPECT_LT(v->shade, 1.0f) << "walls are darker than the surface";
        }
        // The order of the corners and the stored normal must agree, or culling and lighting would
        // treat different sides as the front.
        EXPECT_GT(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal), 0.0f) << "front face outward";
        const Vec3 middle = (a.position + b.position + c.position) / 3.0f;
        // The direction from the origin to the wall, without height. An outer wall at x = 2 has
        // normal +x, so the product is positive. An opening's wall at x = 1 has the surface beyond
        // it, so facing away from the surface means -x and the product is negative.
        const Vec3 across(middle.x, 0.0f, middle.z);
        if (OnOpening(middle)) {
            ++openingWalls;
            EXPECT_LT(glm::dot(a.normal, across), 0.0f) << "a wall of the opening faces into the hole";
        } else {
            EXPECT_GT(glm::dot(a.normal, across), 0.0f) << "an outer wall faces outward";
        }
    }
    EXPECT_EQ(openingWalls, 8);
}

TEST_F(ColliderGeometry, DeepPartOfTheWallsIsDarkest) {
    const MeshData drawn = BuildColliderGeometry(*surface, 1.0f);
    // Each starts at the value that makes the final check fail, so missing wall corners at the top
    // or bottom are noticed. With depth 1 the corners lie at 0 and -1, and -0.5 parts them.
    float topShade = 0.0f, bottomShade = 1.0f;
    for (const MeshVertex& v : drawn.vertices) {
        if (v.position.y < -0.5f) bottomShade = std::min(bottomShade, v.shade);
        if (v.normal.y == 0.0f && v.position.y > -0.5f) topShade = std::max(topShade, v.shade);
    }
    EXPECT_LT(bottomShade, topShade);
}

}  // namespace
