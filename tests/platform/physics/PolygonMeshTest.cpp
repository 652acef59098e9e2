/*
 * Checks the meshes that a polygon collider builds from its paths, where the first path is the
 * outline and later ones cut holes or fill islands. Results are judged mainly by total area,
 * facing and vertex range, so the tests do not depend on how the surface is split into triangles.
 * Each case builds a fresh collider through the fixture's helper, asks it for a mesh and compares
 * that with an area worked out by hand or from the shoelace formula. Bad paths are also checked
 * through the error log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/physics/PolygonCollider2D.h"
#include "tests/common/SceneFixture.h"
#include "tests/platform/physics/PolygonShapes.h"

using namespace Engine;
using Testing::MeshArea;
using Testing::PathArea;
using Testing::Rectangle;
using Testing::RegularPolygon;

namespace {

class PolygonMesh : public Testing::SceneFixture {
protected:
    // Makes a new object on each call, named "Polygon" because the error tests look for that name
    // in the log.
    PolygonCollider2D& Polygon(const std::vector<std::vector<Vec2>>& paths) {
        auto* polygon = scene.CreateObject("Polygon").AddComponent<PolygonCollider2D>();
        // The count has to be set first: SetPath refuses an index at or past it and logs an error.
        polygon->SetPathCount(int(paths.size()));
        for (std::size_t i = 0; i < paths.size(); ++i) polygon->SetPath(int(i), paths[i]);
        return *polygon;
    }
};

// Every index in range, every vertex finite.
void ExpectWellFormed(const Mesh& mesh) {
    for (const Vec3& v : mesh.Vertices()) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    for (const MeshTriangle& t : mesh.Triangles()) {
        for (std::uint32_t i : t) EXPECT_LT(i, mesh.Vertices().size());
    }
}

// 12 wide and 40 high, so its area is 480.
const std::vector<Vec2> Ground = Rectangle({-6, -20}, {6, 20});

std::vector<Vec2> Reversed(std::vector<Vec2> path) {
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

// Nesting decides what is filled: an island inside a hole is solid again, and the 4-gon of radius
// 1 adds back its area of 2. A hole loses only the part inside the outline: the rectangle from x =
// 4 to 8 meets the edge at x = 6, so 2 x 4 is cut. Centred on an edge a hole removes half its
// area, on a corner a quarter. Winding must not change any result, and PathArea ignores it too.
TEST_F(PolygonMesh, TriangulatedAreaIsTheOutlineAreaMinusTheHoles) {
    const struct {
        const char* name;
        std::vector<std::vector<Vec2>> paths;
        double expectedArea;
    } cases[] = {
        {"32-gon hole", {Ground, RegularPolygon(32, 1.3f)}, PathArea(Ground) - PathArea(RegularPolygon(32, 1.3f))},
        {"128-gon hole", {Ground, RegularPolygon(128, 2.0f, {1, 5})},
         PathArea(Ground) - PathArea(RegularPolygon(128, 2.0f, {1, 5}))},
        {"two holes", {Ground, RegularPolygon(8, 1.0f, {0, -10}), Rectangle({-2, 8}, {2, 12})},
         PathArea(Ground) - PathArea(RegularPolygon(8, 1.0f, {0, -10})) - 16.0},
        {"island in a hole", {Ground, RegularPolygon(32, 3.0f), RegularPolygon(4, 1.0f)},
         PathArea(Ground) - PathArea(RegularPolygon(32, 3.0f)) + 2.0},
        // A hole reaching over the edge cuts the outline back; nothing outside it is filled.
        {"hole over the edge", {Ground, Rectangle({4, 8}, {8, 12})}, PathArea(Ground) - 2.0 * 4.0},
        {"hole centred on the edge", {Ground, RegularPolygon(32, 2.0f, {6, 10})},
         PathArea(Ground) - 0.5 * PathArea(RegularPolygon(32, 2.0f))},
        {"hole over a corner", {Ground, RegularPolygon(32, 1.5f, {-6, 20})},
         PathArea(Ground) - 0.25 * PathArea(RegularPolygon(32, 1.5f))},
        {"hole outside the outline", {Ground, Rectangle({10, 0}, {12, 2})}, PathArea(Ground)},
        {"clockwise paths", {Reversed(Ground), Reversed(Rectangle({4, 8}, {8, 12}))}, PathArea(Ground) - 2.0 * 4.0},
        {"clockwise hole with an island",
         {Ground, Reversed(RegularPolygon(32, 3.0f)), Reversed(RegularPolygon(4, 1.0f))},
         PathArea(Ground) - PathArea(RegularPolygon(32, 3.0f)) + 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshHandle mesh = Polygon(c.paths).CreateMesh(false, false);
        ExpectWellFormed(*mesh);
        // The tolerance is at most 0.1 % of 480, or 0.48. The smallest piece a case adds or
        // removes is the quarter 32-gon at the corner, about 1.76, so a missed or doubled piece
        // still fails.
        EXPECT_NEAR(MeshArea(*mesh), c.expectedArea, 1e-3 * c.expectedArea);
        // Holds for the clockwise paths too: the facing does not follow the winding of the input.
        for (const Vec3& n : mesh->Normals()) EXPECT_NEAR(n.z, 1.0f, 1e-5f);
    }
    // Holes that cross the outline or lie outside it are valid input, not errors.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Putting (x, y) at (x, 0, y) turns a counter-clockwise triangle to face down, so the triangles
// need the opposite order in this plane for their normals to point up.
TEST_F(PolygonMesh, XzPlaneMapsTheSecondCoordinateToZAndFacesUp) {
    PolygonCollider2D& polygon = Polygon({Ground, RegularPolygon(16, 2.0f, {0, 10})});
    polygon.SetPlane(PolygonPlane::XZ);
    // Position and rotation are asked for, but the object was never moved, so the vertices stay in
    // the outline's own coordinates.
    const MeshHandle mesh = polygon.CreateMesh(true, true);
    // Starting at minus infinity makes an empty mesh fail the height check below.
    float highestZ = -INFINITY;
    for (const Vec3& v : mesh->Vertices()) {
        EXPECT_EQ(v.y, 0.0f);
        highestZ = std::max(highestZ, v.z);
    }
    EXPECT_FLOAT_EQ(highestZ, 20.0f);
    for (const Vec3& n : mesh->Normals()) EXPECT_NEAR(n.y, 1.0f, 1e-5f);
}

TEST_F(PolygonMesh, ScaleAlwaysAppliesBodyPositionAndRotationOnlyWhenAsked) {
    PolygonCollider2D& polygon = Polygon({{{1, 0}, {2, 0}, {2, 1}}});
    Transform& transform = polygon.GetTransform();
    transform.SetPosition(Vec3(10, 0, 0));
    transform.SetRotation(AngleAxis(90.0f, Vec3(0, 0, 1)));
    transform.SetLocalScale(Vec3(2.0f));
    // Returns the vertex by value, so it outlives the temporary mesh. It relies on the mesh
    // keeping the path's first point as vertex 0.
    const auto firstVertex = [&](bool position, bool rotation) { return polygon.CreateMesh(position, rotation)->Vertices()[0]; };
    const Vec3 scaled(2, 0, 0);
    EXPECT_EQ(firstVertex(false, false), scaled);
    EXPECT_EQ(firstVertex(true, false), scaled + Vec3(10, 0, 0));
    // Scale comes first, then rotation, then position: (1, 0) becomes (2, 0), turns to (0, 2) and
    // moves to (10, 2). Moving before turning would give (0, 12).
    const Vec3 turned = firstVertex(true, true);
    EXPECT_NEAR(turned.x, 10.0f, 1e-5f);
    EXPECT_NEAR(turned.y, 2.0f, 1e-5f);
}

// A bad outline gives an empty mesh, while a bad hole is dropped and leaves the full square of 16.
// Having no paths is not an error, hence the null text. The figure-eight's signed area is 4/3 -
// 16/3 = -4, so the larger, clockwise lobe is kept. The crossing holes are both cut, with their
// 0.5 x 1 overlap counted once: 16 - 3.25 = 12.75.
TEST_F(PolygonMesh, BadPolygonsLogAClearErrorAndGiveAnEmptyOrBestEffortMesh) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Vec2> square = Rectangle({0, 0}, {4, 4});
    const struct {
        const char* name;
        std::vector<std::vector<Vec2>> paths;
        const char* error;
        double expectedArea;  // of the best-effort mesh; 0 for an empty one
    } cases[] = {
        {"too few points", {{{0, 0}, {1, 0}}}, "path 0 has 2 points", 0.0},
        {"no paths at all", {}, nullptr, 0.0},
        {"zero area", {{{0, 0}, {1, 1}, {2, 2}}}, "path 0 has zero area", 0.0},
        {"NaN point", {{{0, 0}, {nan, 0}, {1, 1}}}, "path 0 has a NaN or infinite point", 0.0},
        {"infinite point", {{{0, 0}, {1, 0}, {1, inf}}}, "path 0 has a NaN or infinite point", 0.0},
        // Of a figure-eight (lobes of 4/3 and 16/3), the lobe that winds the way most of the path does.
        {"self-intersecting", {{{0, 0}, {4, 4}, {4, 0}, {0, 2}}}, "path 0 intersects itself", 16.0 / 3.0},
        {"holes crossing each other", {square, Rectangle({1, 1}, {2.5f, 2.5f}), Rectangle({2, 0.5f}, {3, 2})},
         "path 2 crosses path 1", 16.0 - (2.25 + 1.5 - 0.5)},
        {"degenerate hole", {square, {{1, 1}, {2, 2}}}, "path 1 has 2 points", 16.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by all cases, so it is emptied to let each one count its own errors.
        log.Clear();
        const MeshHandle mesh = Polygon(c.paths).CreateMesh(false, false);
        // Bad input still yields a mesh object, never a null handle; the lines below dereference
        // it.
        ASSERT_NE(mesh, nullptr);
        ExpectWellFormed(*mesh);
        EXPECT_NEAR(MeshArea(*mesh), c.expectedArea, 1e-4);
        if (c.error) {
            EXPECT_EQ(log.Count(LogLevel::Error, c.error), 1) << (log.Lines().empty() ? "" : log.Lines()[0].message);
            EXPECT_TRUE(log.Contains("'Polygon'")) << "the error names the object";
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
        }
    }
}

TEST_F(PolygonMesh, PathsOutOfRangeAreRefusedWithAnError) {
    PolygonCollider2D& polygon = Polygon({Ground});
    // Index 1 equals the count, so it is just out of range: the path is refused and the count does
    // not grow.
    polygon.SetPath(1, RegularPolygon(3, 1.0f));
    // Reading out of range gives an empty path and also logs, which the "path 2" count below
    // relies on.
    EXPECT_TRUE(polygon.GetPath(2).empty());
    EXPECT_EQ(polygon.PathCount(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "path 1"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "path 2"), 1);
}
