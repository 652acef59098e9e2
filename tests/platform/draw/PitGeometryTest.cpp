// The pit drawn for an opening: walls fading to black with depth, a raised
// lighter rim, cracks beyond it, and overlapping openings reading as one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/draw/PitGeometry.h"

namespace {

using namespace Engine;

// Corners run from +x towards +y, and y becomes world z in the meshes. The first corner is not
// repeated at the end. The corners lie on the circle but the sides cut inside it: with 32 sides
// and radius 1 they come within cos(pi/32), about 0.995, of the centre.
PitLoop Circle(Vec2 centre, float radius, int sides = 32) {
    PitLoop loop;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.0f * 3.14159265f * float(i) / float(sides);
        loop.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return loop;
}

// A triangle is three consecutive indices. Its centroid lies inside it, so a piece that only
// touches a boundary is still judged by the side it lies on.
Vec3 Centroid(const MeshData& mesh, std::size_t triangle) {
    const std::uint32_t* t = &mesh.indices[3 * triangle];
    return (mesh.vertices[t[0]].position + mesh.vertices[t[1]].position + mesh.vertices[t[2]].position) / 3.0f;
}

/// The walls of a pit of `shape` lie between its rim and floor, darken with depth to black and face its middle.
void CheckWalls(const PitShape& shape) {
    const MeshData walls = BuildPitWalls(Circle({2.0f, 10.0f}, 1.5f), {}, shape);
    ASSERT_FALSE(walls.Empty());
    // Both start at the failing extreme, so a mesh with no vertex above the ground, or none at the
    // floor, cannot pass the two checks after the loop.
    float brightestAtTop = 0.0f, darkestAtBottom = 1.0f;
    for (const MeshVertex& v : walls.vertices) {
        EXPECT_LE(v.position.y, shape.rimHeight + 1e-5f);
        EXPECT_GE(v.position.y, -shape.depth - 1e-5f);
        if (v.position.y > 0.0f) brightestAtTop = std::max(brightestAtTop, v.shade);
        if (v.position.y <= -shape.depth + 1e-5f) darkestAtBottom = std::min(darkestAtBottom, v.shade);
    }
    EXPECT_GT(brightestAtTop, 0.8f) << "the wall just below the edge is lit";
    EXPECT_EQ(darkestAtBottom, 0.0f) << "the floor and the foot of the walls are black";
    // Deeper is never lighter.
    for (std::size_t i = 0; i < walls.vertices.size(); ++i) {
        // Every pair is compared because no vertex order is assumed. Heights within 1e-4 of each
        // other count as level and may differ in shade.
        for (std::size_t j = 0; j < walls.vertices.size(); ++j) {
            if (walls.vertices[i].position.y < walls.vertices[j].position.y - 1e-4f) {
                ASSERT_LE(walls.vertices[i].shade, walls.vertices[j].shade);
            }
        }
    }
    // Every wall vertex faces the opening's middle (the inside of the pit is what is seen).
    for (const MeshVertex& v : walls.vertices) {
        const Vec2 towardsMiddle = Vec2(2.0f, 10.0f) - Vec2(v.position.x, v.position.z);
        // An exactly level normal marks a wall vertex; the floor's normal points straight up and
        // has no inward direction to check.
        if (v.normal.y == 0.0f) {
            EXPECT_GT(glm::dot(Vec2(v.normal.x, v.normal.z), towardsMiddle), 0.0f);
        }
    }
}

}  // namespace

TEST(PitGeometry, WallsGoDownFromTheEdgeIntoDarknessAndFaceTheOpening) {
    // A deep pit, as in play, and one shallower than the walls' shading.
    for (const float depth : {3.0f, 0.5f}) {
        // CheckWalls reports the same lines for both depths, so the trace tells which one was in
        // use. A fatal failure there only leaves the helper, and the next depth is still tried.
        SCOPED_TRACE(depth);
        CheckWalls(PitShape{depth, 0.12f, 0.035f});
    }
}

TEST(PitGeometry, AnUnseenFloorClosesThePit) {
    const PitShape shape{3.0f, 0.12f, 0.035f};
    const MeshData walls = BuildPitWalls(Circle({0.0f, 0.0f}, 1.0f), {}, shape);
    std::size_t floor = 0;
    for (std::size_t t = 0; t < walls.indices.size() / 3; ++t) {
        const std::uint32_t* i = &walls.indices[3 * t];
        if (walls.vertices[i[0]].normal.y != 1.0f) continue;
        ++floor;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(walls.vertices[i[k]].position.y, -shape.depth, 1e-5f);
            EXPECT_EQ(walls.vertices[i[k]].shade, 0.0f);
        }
    }
    // One floor triangle per side of the 32-sided loop, as in a fan around a middle point; cutting
    // the same polygon without an added point would give 30.
    EXPECT_EQ(floor, 32u);
}

TEST(PitGeometry, RimIsRaisedAtTheEdgeLighterAndLiesOutsideTheOpening) {
    const PitShape shape{3.0f, 0.2f, 0.05f};
    const PitLoop loop = Circle({0.0f, 0.0f}, 1.0f);
    const MeshData rim = BuildPitRim(loop, {}, shape);
    ASSERT_FALSE(rim.Empty());
    for (const MeshVertex& v : rim.vertices) {
        const float r = glm::length(Vec2(v.position.x, v.position.z));
        EXPECT_GE(r, 1.0f - 1e-4f) << "the rim covers ground, not the opening";
        EXPECT_LE(r, 1.0f + shape.rimWidth + 1e-4f);
        // Separates the inner edge, which must be at full height, from the outer vertices, which
        // must be lower: the rim slopes down away from the pit.
        if (r < 1.0f + 1e-4f) {
            EXPECT_NEAR(v.position.y, shape.rimHeight, 1e-6f);
            EXPECT_GT(v.shade, 1.0f) << "lighter than its colour at the edge";
        } else {
            EXPECT_LT(v.position.y, shape.rimHeight);
        }
    }
    for (std::size_t t = 0; t < rim.indices.size() / 3; ++t) {
        const std::uint32_t* i = &rim.indices[3 * t];
        const Vec3 a = rim.vertices[i[0]].position, b = rim.vertices[i[1]].position, c = rim.vertices[i[2]].position;
        // The sign of the cross product's y gives the winding: (0,0,0), (0,0,1), (1,0,0) yields +1
        // and so faces up.
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "the rim faces up";
    }
}

TEST(PitGeometry, OverlappingOpeningsHaveNoWallOrRimInsideEachOther) {
    const PitShape shape;
    // The centres are 1.2 apart with radii of 1, so the outlines cross at x = 0.6 and the first
    // one's edge beyond that lies inside the second.
    const PitLoop first = Circle({0.0f, 0.0f}, 1.0f), second = Circle({1.2f, 0.0f}, 1.0f);
    const std::vector<PitLoop> others{second};
    const PitSurroundings around{others, {}};
    for (const MeshData& mesh : {BuildPitWalls(first, around, shape), BuildPitRim(first, around, shape)}) {
        std::size_t walls = 0;
        for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
            const Vec3 c = Centroid(mesh, t);
            if (c.y <= -shape.depth + 1e-4f) continue;  // the floor lies wholly below
            ++walls;
            EXPECT_FALSE(LoopContains(second, {c.x, c.z})) << "at " << c.x << ", " << c.z;
        }
        // Without this, a mesh stripped down to its floor would pass with nothing checked.
        EXPECT_GT(walls, 0u);
    }
}

TEST(PitGeometry, CracksSpreadFromTheRimUpToTheirReach) {
    const PitShape shape;
    const PitLoop loop = Circle({3.0f, 5.0f}, 2.0f);
    const MeshData cracks = BuildRimCracks(loop, {}, shape, 12, 0.8f, 7);
    // Three indices per triangle make nine per crack, 108 in all.
    ASSERT_EQ(cracks.indices.size(), 12u * 9u) << "three triangles per crack";
    float longest = 0.0f;
    for (const MeshVertex& v : cracks.vertices) {
        const float outside = SignedDistanceToLoop(loop, {v.position.x, v.position.z});
        EXPECT_GT(outside, 0.0f) << "cracks lie on the ground around the opening";
        EXPECT_GT(v.position.y, 0.0f);
        longest = std::max(longest, outside);
    }
    EXPECT_GT(longest, 0.4f);
    // The limit leaves room for the rim's width on top of the 0.8 reach.
    EXPECT_LE(longest, 0.8f + shape.rimWidth);
    EXPECT_TRUE(BuildRimCracks(loop, {}, shape, 12, 0.0f, 7).Empty()) << "no reach, no cracks";

    // The ground ends at x = 4.5, half a unit beyond the opening's right side: cracks stay on it.
    const std::vector<PitLoop> ground{{{-6.0f, -6.0f}, {4.5f, -6.0f}, {4.5f, 16.0f}, {-6.0f, 16.0f}}};
    const MeshData onTheGround = BuildRimCracks(loop, {{}, ground}, shape, 12, 0.8f, 7);
    EXPECT_FALSE(onTheGround.Empty());
    for (const MeshVertex& v : onTheGround.vertices) EXPECT_LT(v.position.x, 4.5f + 0.05f) << "no crack reaches off the ground";
}

TEST(PitGeometry, SignedDistanceIsNegativeInsideAndPositiveOutside) {
    // With 64 sides the nearest side is 2 * cos(pi/64), about 1.998, from the centre, well within
    // the 0.01 tolerance around the true radius.
    const PitLoop loop = Circle({0.0f, 0.0f}, 2.0f, 64);
    EXPECT_NEAR(SignedDistanceToLoop(loop, {0.0f, 0.0f}), -2.0f, 0.01f);
    EXPECT_NEAR(SignedDistanceToLoop(loop, {3.0f, 0.0f}), 1.0f, 0.01f);
    EXPECT_TRUE(LoopContains(loop, {1.9f, 0.0f}));
    EXPECT_FALSE(LoopContains(loop, {0.0f, 2.1f}));
}

TEST(PitGeometry, NoWallOrRimHangsOffTheGround) {
    const PitShape shape;
    // The ground ends at x = 1: the opening reaches 0.5 over its edge.
    const std::vector<PitLoop> ground{{{-6.0f, -6.0f}, {1.0f, -6.0f}, {1.0f, 6.0f}, {-6.0f, 6.0f}}};
    const PitSurroundings around{{}, ground};
    // The opening spans x from -0.5 to 1.5, so its edge has parts on the ground and parts off it.
    const PitLoop loop = Circle({0.5f, 0.0f}, 1.0f);
    for (const MeshData& mesh : {BuildPitWalls(loop, around, shape), BuildPitRim(loop, around, shape)}) {
        std::size_t kept = 0;
        for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
            const Vec3 c = Centroid(mesh, t);
            if (c.y <= -shape.depth + 1e-4f) continue;
            ++kept;
            // One rim width of slack is allowed past the ground's edge at x = 1.
            EXPECT_LT(c.x, 1.0f + shape.rimWidth) << "at " << c.x << ", " << c.z;
        }
        EXPECT_GT(kept, 0u);
    }
}
