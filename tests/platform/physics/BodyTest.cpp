/*
 * Checks that a rigid body, its collider and its object's transform agree on one pose, and how
 * forces, constraints and parent scale act on it. Tests place bodies above a fixed ground, write a
 * pose or velocity, and let Steps advance the simulation by fixed steps of 0.02 s. Poses are read
 * both before and after a step, because a write has to show at once in getters and queries and
 * still reach the transform later. Expected heights follow from geometry: a resting box's centre
 * lies half its height above the ground's top at 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

class Bodies : public Testing::PhysicsFixture {
protected:
    // A 20 x 1 x 20 ground whose top face is at height 0.
    Bodies() { StaticBox("Ground", Vec3(0, -0.5f, 0), Vec3(20, 1, 20)); }
};

}  // namespace

TEST_F(Bodies, DynamicBoxFallsAndRestsOnTheGroundAndItsTransformFollows) {
    Rigidbody& box = DynamicBox("Box", Vec3(0, 3, 0));
    // Ten steps are 0.2 s, a fall of about 0.2 m, so the box is still in the air for the next two
    // checks.
    Steps(10);
    EXPECT_LT(box.GetTransform().Position().y, 3.0f);
    EXPECT_LT(box.Velocity().y, 0.0f);
    Steps(100);
    EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_EQ(box.GetTransform().Position(), box.Position());
}

TEST_F(Bodies, ColliderCentreOffsetsTheShapeFromTheObjectsOrigin) {
    Rigidbody& box = DynamicBox("Box", Vec3(0, 3, 0));
    // The unit shape now spans 0 to 1 above the origin instead of -0.5 to 0.5, so the origin comes
    // to rest at height 0, not 0.5.
    box.GetComponent<BoxCollider>()->SetCenter(Vec3(0, 0.5f, 0));
    Steps(120);
    EXPECT_NEAR(box.Position().y, 0.0f, 0.03f) << "the box's bottom face is at the object's origin";
    EXPECT_NEAR(box.GetTransform().Position().y, 0.0f, 0.03f);
}

TEST_F(Bodies, ColliderIsScaledByTheObjectsWorldScale) {
    Rigidbody& box = DynamicBox("Box", Vec3(0, 3, 0));
    SceneObject& parent = scene.CreateObject("Parent");
    parent.GetTransform().SetLocalScale(Vec3(2.0f));
    box.GetTransform().SetParent(&parent.GetTransform(), false);
    // The position is set again in world space, since under a parent scaled by 2 a local height of
    // 3 would mean a world height of 6.
    box.GetTransform().SetPosition(Vec3(0, 3, 0));
    Steps(120);
    // Half of the doubled edge: 0.5 × 2 = 1.
    EXPECT_NEAR(box.Position().y, 1.0f, 0.03f);
}

TEST_F(Bodies, KinematicBodyStaysWhereItIsPutUntilSwitchedToDynamic) {
    Rigidbody& box = DynamicBox("Box", Vec3(0, 3, 0));
    box.SetIsKinematic(true);
    Steps(20);
    EXPECT_FLOAT_EQ(box.Position().y, 3.0f);
    box.GetTransform().SetPosition(Vec3(1, 2, 0));
    Steps(1);
    EXPECT_EQ(box.Position(), Vec3(1, 2, 0));

    box.SetIsKinematic(false);
    // Read before any step, so the switch itself must keep the pose that the transform write gave
    // the kinematic body.
    EXPECT_EQ(box.Position(), Vec3(1, 2, 0));
    Steps(120);
    EXPECT_NEAR(box.Position().y, 0.5f, 0.03f);
}

TEST_F(Bodies, PositionWriteMovesTheBodyAtOnceAndKeepsItsVelocity) {
    Rigidbody& box = DynamicBox("Box", Vec3(0, 3, 0));
    box.SetUseGravity(false);
    box.SetVelocity(Vec3(1, 0, 0));
    box.SetPosition(Vec3(5, 5, 5));
    const Quat turned = AngleAxis(30.0f, Vec3(0, 1, 0));
    box.SetRotation(turned);
    EXPECT_EQ(box.Position(), Vec3(5, 5, 5));
    EXPECT_NEAR(glm::dot(box.Rotation(), turned), 1.0f, 1e-6f);
    EXPECT_EQ(box.Velocity(), Vec3(1, 0, 0));
    RaycastHit hit;
    // No step has run since the write. Had the collision shape stayed behind at the origin, this
    // ray would reach the ground and report its collider.
    ASSERT_TRUE(world.Raycast(Vec3(5, 10, 5), Vec3(0, -1, 0), hit, 20.0f));
    EXPECT_EQ(hit.collider, box.GetComponent<Collider>());

    Steps(10);
    // 1 m/s over ten steps of 0.02 s adds 0.2 m to the start at 5.
    EXPECT_NEAR(box.Position().x, 5.2f, 1e-4f);
    EXPECT_NEAR(box.GetTransform().Position().x, 5.2f, 1e-4f);
}

TEST_F(Bodies, MovingTheTransformMovesBodiesAndStaticColliders) {
    Rigidbody& box = DynamicBox("Box", Vec3(0, 0.5f, 0));
    Steps(5);
    box.GetTransform().SetPosition(Vec3(3, 0.5f, 3));
    Steps(1);
    EXPECT_NEAR(box.Position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(box.Position().z, 3.0f, 1e-3f);

    BoxCollider& wall = StaticBox("Wall", Vec3(0, 5, 0), Vec3(1, 1, 1));
    // A static collider has no body to report its pose, so the ray below checks the move, again
    // without a step between.
    wall.GetTransform().SetPosition(Vec3(-5, 5, -5));
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast(Vec3(-5, 10, -5), Vec3(0, -1, 0), hit, 20.0f));
    EXPECT_EQ(hit.collider, &wall);
}

TEST_F(Bodies, FrozenAxesKeepTheirPositionAndRotation) {
    Rigidbody& box = DynamicBox("Box", Vec3(0, 3, 0));
    // X is frozen but Y is not, so the box must still fall while the sideways speed and spin set
    // next have no effect.
    box.SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    box.SetVelocity(Vec3(4, 0, 0));
    box.SetAngularVelocity(Vec3(0, 0, 5));
    Steps(30);
    EXPECT_FLOAT_EQ(box.Position().x, 0.0f);
    EXPECT_LT(box.Position().y, 3.0f);
    EXPECT_EQ(box.Rotation(), IdentityQuat());
}

TEST_F(Bodies, ExplosionPushesAwayFallingOffWithDistanceUpToItsRadius) {
    Rigidbody& near = DynamicBox("Near", Vec3(1, 5, 0));
    Rigidbody& far = DynamicBox("Far", Vec3(-3, 5, 0));
    Rigidbody& outside = DynamicBox("Outside", Vec3(0, 5, 5));
    for (Rigidbody* body : {&near, &far, &outside}) body->SetUseGravity(false);

    const Vec3 centre(0, 5, 0);
    // Distances count from the centre of each body: 1 m gives 1 − 1/4 = 0.75, 3 m gives 0.25, and
    // 5 m lies beyond the radius of 4. Measured to the nearest face, the first would give 0.875.
    for (Rigidbody* body : {&near, &far, &outside}) body->AddExplosionForce(200.0f, centre, 4.0f);
    Steps(1);
    // Δv = force × (1 − distance / radius) / mass × step.
    EXPECT_NEAR(near.Velocity().x, 200.0f * 0.75f * Step, 1e-3f);
    EXPECT_NEAR(far.Velocity().x, -200.0f * 0.25f * Step, 1e-3f);
    EXPECT_EQ(outside.Velocity(), Vec3(0.0f));
    Steps(1);
    EXPECT_NEAR(near.Velocity().x, 200.0f * 0.75f * Step, 1e-3f) << "the force lasts one step";
}

TEST_F(Bodies, APoseWrittenToTheTransformIsWhatTheBodyReportsUntilTheNextStep) {
    for (const bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        // The two rounds use x = -4 and x = 4 because the first box stays in the scene while the
        // second is tested.
        Rigidbody& box = DynamicBox(kinematic ? "Kinematic" : "Dynamic", Vec3(kinematic ? 4.0f : -4.0f, 3, 0));
        box.SetUseGravity(false);
        box.SetIsKinematic(kinematic);
        Steps(2);
        const Quat turned = AngleAxis(180.0f, Vec3(0, 1, 0));
        const Vec3 moved = box.GetTransform().Position() + Vec3(0.5f, 0.0f, 1.5f);
        // Between steps, as at frame rates above the physics rate.
        box.GetTransform().SetPositionAndRotation(moved, turned);
        EXPECT_EQ(box.Position(), moved);
        // A quaternion and its negation are the same rotation, so the sign of the dot product is
        // dropped.
        EXPECT_NEAR(std::abs(glm::dot(box.Rotation(), turned)), 1.0f, 1e-6f);

        // Moving the body keeps the rotation the transform was given, and the reverse.
        box.SetPosition(moved + Vec3(0, 0, 1));
        EXPECT_NEAR(std::abs(glm::dot(box.Rotation(), turned)), 1.0f, 1e-6f);
        // Position now comes from the transform and rotation from the body. Each write may replace
        // only its own half of the pose, or the other half would fall back to an older value.
        box.GetTransform().SetPosition(moved + Vec3(0, 0, 2));
        box.SetRotation(AngleAxis(90.0f, Vec3(0, 1, 0)));
        EXPECT_EQ(box.Position(), moved + Vec3(0, 0, 2));

        Steps(1);
        EXPECT_NEAR(box.GetTransform().Position().z, moved.z + 2.0f, 1e-4f);
        EXPECT_NEAR(std::abs(glm::dot(box.GetTransform().Rotation(), AngleAxis(90.0f, Vec3(0, 1, 0)))), 1.0f, 1e-5f);
    }
}

TEST_F(Bodies, ManyPosesSetBetweenStepsEndWhereTheLastOnePutTheBody) {
    const Quat quarter = AngleAxis(90.0f, Vec3(0, 1, 0));
    const Quat eighth = AngleAxis(45.0f, Vec3(1, 0, 0));
    // Each case runs a sequence of pose writes with no step between them, and names the pose that
    // must win. The name also serves as the object's name and the trace label.
    const struct {
        const char* name;
        bool kinematic;
        // A plain function pointer takes only lambdas without captures, so the two rotations are
        // passed in as arguments.
        void (*moves)(Rigidbody& body, const Quat& quarter, const Quat& eighth);
        Vec3 position;
        bool quarterTurned;  // else turned by an eighth about x
    } cases[] = {
        {"last set through the body", false,
         [](Rigidbody& b, const Quat& q, const Quat& e) {
             b.SetPosition(Vec3(1, 2, 3));
             b.GetTransform().SetPositionAndRotation(Vec3(-4, 3, 0), e);
             b.SetRotation(q);
             b.SetPositionAndRotation(Vec3(2, 3, -1), q);
         },
         {2, 3, -1}, true},
        {"last written to the transform", false,
         [](Rigidbody& b, const Quat& q, const Quat& e) {
             b.SetPositionAndRotation(Vec3(2, 3, -1), q);
             b.GetTransform().SetPositionAndRotation(Vec3(-4, 3, 0), e);
         },
         {-4, 3, 0}, false},
        {"rotation kept from an earlier set", false,
         [](Rigidbody& b, const Quat& q, const Quat&) {
             b.SetRotation(q);
             // A position write alone must keep the rotation set just before it, though no step
             // has applied that rotation yet.
             b.SetPosition(Vec3(3, 3, 3));
         },
         {3, 3, 3}, true},
        {"kinematic, last set through the body", true,
         [](Rigidbody& b, const Quat& q, const Quat& e) {
             b.GetTransform().SetPositionAndRotation(Vec3(-4, 3, 0), e);
             b.SetPositionAndRotation(Vec3(2, 3, -1), q);
         },
         {2, 3, -1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The start lies well away from the final positions in the table, so a body whose writes
        // were lost fails the checks.
        Rigidbody& box = DynamicBox(c.name, Vec3(0, 3, 8), Vec3(0.5f));
        box.SetUseGravity(false);
        box.SetIsKinematic(c.kinematic);
        Steps(1);
        c.moves(box, quarter, eighth);
        const Quat turned = c.quarterTurned ? quarter : eighth;
        EXPECT_EQ(box.Position(), c.position) << "read back before the step";
        Steps(1);
        EXPECT_NEAR(glm::distance(box.Position(), c.position), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(box.GetTransform().Position(), c.position), 0.0f, 1e-5f);
        EXPECT_NEAR(std::abs(glm::dot(box.Rotation(), turned)), 1.0f, 1e-5f);
        EXPECT_NEAR(std::abs(glm::dot(box.GetTransform().Rotation(), turned)), 1.0f, 1e-5f);
        // Speed derived from the displacement would be huge here: going from (0, 3, 8) to (2, 3,
        // -1) in one 0.02 s step is about 460 m/s.
        EXPECT_EQ(box.Velocity(), Vec3(0.0f)) << "teleports carry no speed";
        // Cases share a start and some share an end, so a box left behind would collide with the
        // next one.
        scene.DestroyImmediate(box.Object());
    }
}

TEST_F(Bodies, QueriesBetweenASetAndTheStepSeeTheNewPose) {
    Rigidbody& box = DynamicBox("Box", Vec3(0, 3, 0));
    box.SetUseGravity(false);
    BoxCollider& wall = StaticBox("Wall", Vec3(0, 3, 6), Vec3(1, 2, 1));
    Steps(1);
    box.SetPositionAndRotation(Vec3(6, 3, 0), AngleAxis(90.0f, Vec3(0, 1, 0)));
    // Body and wall are moved by different routes, one through the body and one through the
    // transform. The queries below must see both without a step.
    wall.GetTransform().SetPosition(Vec3(-6, 3, 0));
    std::array<Collider*, 4> found{};
    // The sphere reaches down only to height 2, so the ground cannot be counted.
    EXPECT_EQ(world.OverlapSphere(Vec3(0, 3, 0), 1.0f, found), 0) << "the body left the origin";
    ASSERT_EQ(world.OverlapSphere(Vec3(6, 3, 0), 0.2f, found), 1);
    EXPECT_EQ(found[0], box.GetComponent<Collider>());
    ASSERT_EQ(world.OverlapBox(Vec3(-6, 3, 0), Vec3(0.2f), IdentityQuat(), found), 1);
    EXPECT_EQ(found[0], &wall);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast(Vec3(6, 10, 0), Vec3(0, -1, 0), hit, 20.0f));
    // The top face is half an edge above the centre: 3 + 0.5. The quarter turn about y leaves that
    // height alone.
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-4f);
}

TEST_F(Bodies, AKinematicBodyMovedAndThenRebuiltStillMovesItsTransform) {
    Rigidbody& lift = DynamicBox("Lift", Vec3(0, 3, 0));
    lift.SetIsKinematic(true);
    Steps(1);
    lift.SetPosition(Vec3(2, 4, 0));
    // The mass changes while the move to (2, 4, 0) has not yet been stepped. The move must survive
    // this and still reach the transform.
    lift.SetMass(5.0f);
    Steps(1);
    EXPECT_EQ(lift.Position(), Vec3(2, 4, 0));
    EXPECT_EQ(lift.GetTransform().Position(), Vec3(2, 4, 0));
}
