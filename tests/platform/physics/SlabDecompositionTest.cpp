/*
 * Cuts a rectangle with a round hole into trapezoids and checks the result against the triangles
 * it came from. The paths go through the tessellator, its triangles through the slab
 * decomposition, and the two are compared by area, number of pieces and point sampling.
 */
#include <gtest/gtest.h>

#include "platform/physics/geometry/PolygonCheck.h"
#include "platform/physics/geometry/PolygonTessellator.h"
#include "platform/physics/geometry/SlabDecomposition.h"
#include "tests/platform/physics/PolygonShapes.h"

using namespace Engine;

namespace {

bool InTriangle(const glm::dvec2& p, const glm::dvec2& a, const glm::dvec2& b, const glm::dvec2& c) {
    // The sign of this cross product tells on which side of the line from u to v the point lies.
    // Three equal signs mean inside for either winding, and a point on an edge counts as inside.
    const auto side = [&](const glm::dvec2& u, const glm::dvec2& v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
    const double d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

bool InTrapezoid(const glm::dvec2& p, const Trapezoid& z) {
    if (p.x < z.x0 || p.x > z.x1) return false;
    // The fraction of the way from x0 to x1, for interpolating the slanted bottom and top; it
    // needs x1 > x0.
    const double t = (p.x - z.x0) / (z.x1 - z.x0);
    return p.y >= z.bottom0 + t * (z.bottom1 - z.bottom0) && p.y <= z.top0 + t * (z.top1 - z.top0);
}

}  // namespace

TEST(SlabDecomposition, CoversExactlyTheTessellatedRegionWithFewPieces) {
    const std::vector<std::vector<Vec2>> paths = {Testing::Rectangle({-6, -20}, {6, 20}), Testing::RegularPolygon(32, 1.3f, {0.5f, 3})};
    Triangulation triangulation;
    std::string error;
    ASSERT_TRUE(PolygonTessellator::ForThisThread().Tessellate(paths, PolygonCheck::Run(paths).usable, triangulation, error));
    std::vector<glm::dvec2> vertices(triangulation.vertices.begin(), triangulation.vertices.end());
    std::vector<Trapezoid> pieces;
    SlabDecomposition::Run(vertices, triangulation.triangles, pieces);

    double area = 0.0;
    for (const Trapezoid& z : pieces) area += 0.5 * (z.x1 - z.x0) * ((z.top0 - z.bottom0) + (z.top1 - z.bottom1));
    EXPECT_NEAR(area, Testing::PathArea(paths[0]) - Testing::PathArea(paths[1]), 1e-3);
    // Two full-height sides plus one piece above and one below each of the
    // hole's 16 slabs; far fewer than the tessellator's 36 fanned triangles.
    EXPECT_LE(pieces.size(), 34u);

    // Sample points (off the shared edges) are covered once inside the region and never outside.
    for (double x = -5.95; x < 6; x += 0.37) {
        for (double y = -19.9; y < 20; y += 0.53) {
            const glm::dvec2 p(x, y);
            int inTriangles = 0, inPieces = 0;
            for (const MeshTriangle& t : triangulation.triangles) inTriangles += InTriangle(p, vertices[t[0]], vertices[t[1]], vertices[t[2]]);
            for (const Trapezoid& z : pieces) inPieces += InTrapezoid(p, z);
            // The pieces must count exactly one, so an overlap fails as well as a gap.
            ASSERT_EQ(inPieces, inTriangles > 0 ? 1 : 0) << "at " << x << ", " << y;
        }
    }
}
