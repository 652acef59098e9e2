// The hole's outline written into the ground polygon and the holed ground
// rebuilt from it, in a small physics scene laid out as a stage is.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/hole/OnChangePosition.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PolygonCollider2D.h"
#include "tests/common/CaseName.h"
#include "tests/game/common/StageFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// Follows a hole from its outline, through the ground polygon, to the mesh rebuilt from that
// polygon. The fixture lays a plain box, a polygon over the same area and a 32-sided unit circle
// as the hole's outline, and hands them to the OnChangePosition under test. PlaceHole then shows,
// moves and scales the hole and runs one physics step, after which the tests read the polygon's
// second path or the generated mesh.
std::vector<Vec2> UnitCircle(int sides) {
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.0f * 3.14159265f * float(i) / float(sides);
        points.emplace_back(std::cos(angle), std::sin(angle));
    }
    return points;
}

class HoleTest : public Testing::StageFixture {
protected:
    HoleTest() {
        // Centre (0, 14) and size 12 by 40 give x from -6 to 6 and z from -6 to 34, the same
        // rectangle as path 0 below.
        BoxCollider& box = AddGround({0.0f, 14.0f}, {12.0f, 40.0f});

        SceneObject& holed = scene.CreateObject("HoledGround");
        groundOutline = holed.AddComponent<PolygonCollider2D>();
        // On this plane a path point's y is the world's z.
        groundOutline->SetPlane(PolygonPlane::XZ);
        groundOutline->SetPathCount(1);
        groundOutline->SetPath(0, std::vector<Vec2>{{-6, -6}, {6, -6}, {6, 34}, {-6, 34}});
        MeshCollider* mesh = holed.AddComponent<MeshCollider>();

        PolygonCollider2D* holeOutline = scene.CreateObject("HoleOutline").AddComponent<PolygonCollider2D>();
        holeOutline->SetPathCount(1);
        holeOutline->SetPath(0, UnitCircle(32));

        hole = &scene.CreateObject("Hole");
        // Inactive until its references are set, so the component doesn't start up without them.
        hole->SetActive(false);
        BoxCollider* trigger = hole->AddComponent<BoxCollider>();
        trigger->SetIsTrigger(true);
        // The hole sits at y = -3.12 with a y scale of 1.5, and 2.08 x 1.5 = 3.12, so the
        // trigger's middle comes out at ground level.
        trigger->SetCenter({0.0f, 2.08f, 0.0f});
        trigger->SetSize({1.7f, 2.0f, 1.7f});
        logic = hole->AddComponent<OnChangePosition>();
        logic->hole2DColider = holeOutline;
        logic->ground2DColider = groundOutline;
        logic->generatedGroundCollider = mesh;
        logic->groundCollider = &box;
        hole->SetActive(true);
        Frame(PhysicsStep);  // the scene starts: the hole hides until a shot shows it
    }

    // Shows the hole at `position` with `scale` and runs one physics step.
    void PlaceHole(const Vec3& position, const Vec3& scale) {
        // The hole is hidden when the scene starts and has to be shown first. Position and scale
        // are both set before the step, so they cost one rebuild together.
        hole->SetActive(true);
        hole->GetTransform().SetPosition(position);
        hole->GetTransform().SetLocalScale(scale);
        Frame(PhysicsStep);
    }

    PolygonCollider2D* groundOutline = nullptr;
    SceneObject* hole = nullptr;
    OnChangePosition* logic = nullptr;
};

// A hole shown at `position` with `scale` and its outline's `initialScale`:
// the opening is a circle of `radius` around it.
struct OpeningCase {
    const char* name;
    Vec3 position, scale;
    float initialScale;
    float radius;
};

class HoleOpening : public HoleTest, public ::testing::WithParamInterface<OpeningCase> {};

}  // namespace

TEST_P(HoleOpening, IsTheHolesXScaleTimesInitialScaleTimes1Point3AroundIt) {
    const OpeningCase& c = GetParam();
    logic->initialScale = c.initialScale;
    // Start-up may already have rebuilt the ground, so the test counts from here.
    const int rebuilds = logic->RebuildCount();
    PlaceHole(c.position, c.scale);
    EXPECT_EQ(logic->RebuildCount(), rebuilds + 1);
    ASSERT_EQ(groundOutline->PathCount(), 2);
    const std::vector<Vec2>& path = groundOutline->GetPath(1);
    ASSERT_EQ(path.size(), 32u);
    // The outline is a unit circle, so each point's distance from the hole's middle is the scale
    // itself.
    for (const Vec2& p : path) EXPECT_NEAR(glm::length(p - Vec2(c.position.x, c.position.z)), c.radius, 1e-4f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// In the first case x gives 2.5 x 0.4 x 1.3 = 1.3, while the z scale of 0.7 would give 0.364, so
// using the wrong axis fails.
INSTANTIATE_TEST_SUITE_P(
    Holes, HoleOpening,
    ::testing::Values(OpeningCase{"OnlyTheXScaleCounts", {1.5f, -3.12f, 10.0f}, {2.5f, 1.5f, 0.7f}, 0.4f, 2.5f * 0.4f * 1.3f},
                      OpeningCase{"FullSize", {-2.0f, -3.12f, 20.0f}, {3.2f, 1.5f, 3.2f}, 0.5f, 2.08f},
                      OpeningCase{"JustOpening", {0.5f, -3.12f, 4.0f}, {0.3f, 1.5f, 0.3f}, 0.5f, 0.3f * 0.5f * 1.3f}),
    Testing::CaseName());

TEST_F(HoleTest, AHoleOverTheGroundsEdgeCutsTheEdgeBackWithoutAnError) {
    // Opening at the right edge (x = 6) as in play: rebuilt at every growing scale.
    for (float scale = 1.0f; scale <= 3.2f; scale += 0.55f) {
        SCOPED_TRACE(scale);
        // The middle is 0.5 from the edge, so the opening crosses it as soon as its radius is more
        // than 0.5.
        PlaceHole({5.5f, -3.12f, 10.0f}, {scale, 1.5f, scale});
        const Mesh& mesh = *logic->generatedMesh;
        // Without triangles, widest would stay at minus infinity and the edge check would pass on
        // an empty ground.
        ASSERT_FALSE(mesh.Triangles().empty());
        float widest = -INFINITY;
        for (const MeshTriangle& t : mesh.Triangles()) {
            // Vertices are reached through the triangles, so one that no triangle uses doesn't
            // count as ground.
            for (const std::uint32_t i : t) widest = std::max(widest, mesh.Vertices()[i].x);
        }
        EXPECT_LE(widest, 6.0f + 1e-4f) << "the part of the hole beyond the edge adds no ground";
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}
