#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/physics/CompactFlatMesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PolygonCollider2D.h"
#include "tests/platform/physics/PhysicsFixture.h"
#include "tests/platform/physics/PolygonShapes.h"

using namespace Engine;

namespace {

// A 12 x 40 flat ground in the x-z plane at height 0, made from a polygon
// with a hole of radius 1.5 around the origin (or none), as the game does.
class MeshGround : public Testing::PhysicsFixture {
protected:
    MeshHandle GroundMesh(bool withHole, Vec2 holeCentre = Vec2(0.0f)) {
        auto* polygon = scene.CreateObject("GroundOutline").AddComponent<PolygonCollider2D>();
        polygon->SetPlane(PolygonPlane::XZ);
        polygon->SetPathCount(withHole ? 2 : 1);
        polygon->SetPath(0, Testing::Rectangle({-6, -20}, {6, 20}));
        if (withHole) polygon->SetPath(1, Testing::RegularPolygon(32, 1.5f, holeCentre));
        return polygon->CreateMesh(true, true);
    }
    MeshCollider& Ground(MeshHandle mesh) {
        auto* collider = scene.CreateObject("HoledGround").AddComponent<MeshCollider>();
        collider->SetCompactFlat(compactFlat);
        collider->SetSharedMesh(std::move(mesh));
        return *collider;
    }

    struct DroppedBox {
        const char* name;
        Vec3 start;
        bool falls;
    };

    /// Drops a 0.5 m box from each start for 1.5 s: it falls through, or stands on the ground.
    void ExpectBoxesFallOrStand(std::initializer_list<DroppedBox> boxes) {
        std::vector<Rigidbody*> bodies;
        for (const DroppedBox& b : boxes) bodies.push_back(&DynamicBox(b.name, b.start, Vec3(0.5f)));
        Steps(75);
        std::size_t i = 0;
        for (const DroppedBox& b : boxes) {
            SCOPED_TRACE(b.name);
            if (b.falls) {
                EXPECT_LT(bodies[i]->Position().y, -2.0f);
            } else {
                EXPECT_NEAR(bodies[i]->Position().y, 0.25f, 0.03f);
            }
            ++i;
        }
    }

    /// Whether Ground makes colliders that re-cut flat meshes.
    bool compactFlat = false;
};

/// A closed cube of edge `size` around the origin, its faces pointing out.
MeshHandle Cube(float size) {
    std::vector<Vec3> corners;
    const float h = 0.5f * size;
    for (int i = 0; i < 8; ++i) corners.emplace_back(i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h);
    return Mesh::Create(corners, {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                                  {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}});
}

// The holed ground collides as the same surface whether it keeps the
// tessellator's triangles or is re-cut into compact ones.
class HoledGround : public MeshGround, public testing::WithParamInterface<bool> {
protected:
    HoledGround() { compactFlat = GetParam(); }
};

}  // namespace

TEST_P(HoledGround, BoxFallsThroughTheHoleAndStandsOnSolidMesh) {
    Ground(GroundMesh(true));
    ExpectBoxesFallOrStand({
        {"OverHoleCentre", {0, 1, 0}, true},
        {"InsideHoleEdge", {1.0f, 1, 0}, true},  // its 0.5 m footprint fits in the hole
        {"BesideHole", {1.9f, 1, 0}, false},
        {"FarCorner", {5, 1, 18}, false},
    });
}

TEST_P(HoledGround, HoleOverTheEdgeOpensTheEdgeAndAddsNothingBeyondIt) {
    Ground(GroundMesh(true, {6, 10}));  // centred on the right edge
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "an opening at the edge is no fault";
    ExpectBoxesFallOrStand({
        {"InTheOpening", {5.5f, 1, 10}, true},
        {"BeyondTheEdge", {6.8f, 1, 10}, true},  // inside the hole's outline, outside the ground's
        {"BesideTheOpening", {4.0f, 1, 10}, false},
        {"AlongTheEdge", {5.5f, 1, 12}, false},
    });
}

TEST_P(HoledGround, ReplacingTheMeshTakesEffectAtOnce) {
    MeshCollider& ground = Ground(GroundMesh(false));
    Rigidbody& box = DynamicBox("Box", Vec3(0, 1, 0), Vec3(0.5f));
    Steps(50);
    EXPECT_NEAR(box.Position().y, 0.25f, 0.03f);

    const int liveBefore = Mesh::LiveCount();
    MeshHandle holed = GroundMesh(true);
    ground.SharedMesh()->Destroy();
    ground.SetSharedMesh(holed);
    EXPECT_EQ(ground.SharedMesh(), holed);
    EXPECT_EQ(Mesh::LiveCount(), liveBefore) << "one mesh replaced the other";
    Steps(50);
    EXPECT_LT(box.Position().y, -2.0f) << "the box that slept on the solid mesh drops through the new hole";
}

TEST_P(HoledGround, RunnersStandOnBothGroundsAndFallOnlyThroughTheOpeningOfTheMovingHole) {
    // The plain ground and the holed one share the surface at height 0.
    BoxCollider& plain = StaticBox("PlainGround", Vec3(0, -0.5f, 0), Vec3(12, 1, 40));
    MeshCollider& holed = Ground(GroundMesh(true));
    Rigidbody& overHole = DynamicBox("OverHole", Vec3(0, 0.25f, 0), Vec3(0.5f));
    Rigidbody& beside = DynamicBox("Beside", Vec3(1.9f, 0.25f, 0), Vec3(0.5f));
    Rigidbody& later = DynamicBox("UnderTheNextHole", Vec3(0, 0.25f, 8), Vec3(0.5f));
    Steps(50);
    for (Rigidbody* runner : {&overHole, &beside, &later}) {
        SCOPED_TRACE(runner->Object().Name());
        EXPECT_NEAR(runner->Position().y, 0.25f, 0.01f) << "at spawn a runner stands on both grounds";
    }

    // Each runner now stands on the holed ground alone, as inside the hole's trigger.
    for (Rigidbody* runner : {&overHole, &beside, &later}) world.IgnoreCollision(*runner->GetComponent<Collider>(), plain);
    Steps(75);
    EXPECT_LT(overHole.Position().y, -2.0f);
    EXPECT_NEAR(beside.Position().y, 0.25f, 0.01f);
    EXPECT_NEAR(later.Position().y, 0.25f, 0.01f);

    // The hole moves: the ground is rebuilt around its new place.
    holed.SharedMesh()->Destroy();
    holed.SetSharedMesh(GroundMesh(true, {0, 8}));
    Steps(75);
    EXPECT_LT(later.Position().y, -2.0f);
    EXPECT_NEAR(beside.Position().y, 0.25f, 0.01f);
}

TEST_P(HoledGround, BodyCutByTheSurfaceWhenTheOpeningClosesGoesOutOnItsCentresSide) {
    MeshCollider& ground = Ground(GroundMesh(true));
    // 1 m boxes in the opening, half fallen through it: one centre just below
    // the surface, one just above.
    Rigidbody& falling = DynamicBox("CentreBelow", Vec3(0, -0.2f, -0.6f));
    Rigidbody& rising = DynamicBox("CentreAbove", Vec3(0, 0.2f, 0.6f));
    falling.SetUseGravity(false);
    rising.SetUseGravity(false);
    Steps(1);
    ground.SharedMesh()->Destroy();
    ground.SetSharedMesh(GroundMesh(false));
    falling.SetUseGravity(true);
    Steps(75);
    EXPECT_LT(falling.Position().y, -2.0f) << "a body more than half through goes on falling";
    EXPECT_GT(rising.Position().y, 0.45f) << "a body less than half through is pushed back on top";
}

INSTANTIATE_TEST_SUITE_P(Cuts, HoledGround, testing::Bool(),
                         [](const auto& info) { return info.param ? "CompactFlat" : "KeptTriangles"; });

TEST_F(MeshGround, UnevenMeshCollidesAsItsOwnTriangles) {
    // Two squares: a low one at x < 0 and a step up to height 1 at x > 0.
    MeshHandle steps = Mesh::Create({{-4, 0, -2}, {0, 0, -2}, {0, 0, 2}, {-4, 0, 2}, {0, 1, -2}, {4, 1, -2}, {4, 1, 2}, {0, 1, 2}},
                                    {{0, 2, 1}, {0, 3, 2}, {4, 6, 5}, {4, 7, 6}});
    compactFlat = true;  // a mesh that is not flat keeps its triangles all the same
    Ground(steps);
    Rigidbody& low = DynamicBox("Low", Vec3(-2, 2, 0), Vec3(0.5f));
    Rigidbody& high = DynamicBox("High", Vec3(2, 2, 0), Vec3(0.5f));
    Steps(75);
    EXPECT_NEAR(low.Position().y, 0.25f, 0.03f);
    EXPECT_NEAR(high.Position().y, 1.25f, 0.03f);
}

TEST_F(MeshGround, MeshOnADynamicBodyCollidesAsItsConvexHull) {
    StaticBox("Floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    SceneObject& object = scene.CreateObject("Crate");
    object.GetTransform().SetPosition(Vec3(0, 3, 0));
    auto* body = object.AddComponent<Rigidbody>();
    object.AddComponent<MeshCollider>()->SetSharedMesh(Cube(1.0f));
    Steps(100);
    EXPECT_NEAR(body->Position().y, 0.5f, 0.02f);
}

TEST_F(MeshGround, ConvexTriggerMeshReportsABodyWhollyInsideIt) {
    // A 4 m cube: a small body at its centre touches no face of it.
    const struct {
        const char* name;
        bool convex;
        int enters;
    } cases[] = {{"surface", false, 0}, {"solid", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& volume = scene.CreateObject(std::string("Volume ") + c.name);
        volume.GetTransform().SetPosition(Vec3(0, 10, 0));
        auto* mesh = volume.AddComponent<MeshCollider>();
        mesh->SetIsTrigger(true);
        mesh->SetConvex(c.convex);
        mesh->SetSharedMesh(Cube(4.0f));
        auto* heard = volume.AddComponent<Testing::TriggerRecorder>();
        Rigidbody& inside = DynamicBox(std::string("Inside ") + c.name, Vec3(0, 10, 0), Vec3(0.5f));
        inside.SetUseGravity(false);
        Steps(2);
        EXPECT_EQ(heard->Count("enter"), c.enters);
        scene.DestroyImmediate(volume);
        scene.DestroyImmediate(inside.Object());
    }
}

TEST_F(MeshGround, ConvexStaticMeshIsSolidInside) {
    // A 2 m cube with its top face at height 1: a box stands on it either
    // way, but only the solid one holds its middle.
    const struct {
        const char* name;
        bool convex;
        int foundInside;
    } cases[] = {{"surface", false, 0}, {"solid", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& rock = scene.CreateObject(std::string("Rock ") + c.name);
        auto* mesh = rock.AddComponent<MeshCollider>();
        mesh->SetConvex(c.convex);
        mesh->SetSharedMesh(Cube(2.0f));
        Rigidbody& box = DynamicBox(std::string("Box ") + c.name, Vec3(0.3f, 3, -0.2f), Vec3(0.5f));
        Steps(75);
        EXPECT_NEAR(box.Position().y, 1.25f, 0.03f);
        std::array<Collider*, 2> found{};
        EXPECT_EQ(world.OverlapSphere(Vec3(0), 0.1f, found), c.foundInside);
        scene.DestroyImmediate(rock);
        scene.DestroyImmediate(box.Object());
    }
}

TEST(CompactFlatMesh, IsTheSameSurfaceInFewerTrianglesFacingTheSameWay) {
    Scene scene;
    auto* polygon = scene.CreateObject("Ground").AddComponent<PolygonCollider2D>();
    polygon->SetPlane(PolygonPlane::XZ);
    polygon->SetPathCount(2);
    polygon->SetPath(0, Testing::Rectangle({-6, -20}, {6, 20}));
    polygon->SetPath(1, Testing::RegularPolygon(32, 1.5f, {1, 3}));
    const MeshHandle tessellated = polygon->CreateMesh(true, true);
    const MeshHandle cut = CompactFlatMesh(*tessellated);
    ASSERT_NE(cut, nullptr);
    EXPECT_NEAR(Testing::MeshArea(*cut), Testing::MeshArea(*tessellated), 1e-3);
    for (const Vec3& normal : cut->Normals()) EXPECT_NEAR(normal.y, 1.0f, 1e-5f);
    EXPECT_EQ(CompactFlatMesh(*Cube(1.0f)), nullptr) << "a mesh that is not flat has no flat cut";
}
