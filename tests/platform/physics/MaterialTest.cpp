/*
 * Checks how the materials of two touching colliders combine, and how a material damps the body
 * that carries it. Friction is read from how far or how fast a box slides, restitution from the
 * height of a ball's first bounce, and damping from the speed left after a second of free
 * floating. The parameterised tests take both colliders' values and the expected combination from
 * a table, then compare the motion with the textbook formula.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

// The expected distances and speeds are computed from this magnitude, so it has to match the
// gravity the fixture's world applies.
constexpr float Gravity = 9.81f;

// Damping keeps its default here; the damping tests fill in a material themselves.
PhysicsMaterial Surface(float friction, float restitution = 0.0f) {
    PhysicsMaterial m;
    m.friction = friction;
    m.restitution = restitution;
    return m;
}

// A 40 x 1 x 40 ground whose top face is at height 0.
class Materials : public Testing::PhysicsFixture {
protected:
    Materials() : ground(StaticBox("Ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40))) {}

    BoxCollider& ground;
};

struct PairCase {
    std::string name;
    float own, ground;  // the two colliders' values
    float combined;     // the documented rule's result
};

class FrictionPair : public Materials, public testing::WithParamInterface<PairCase> {};
class RestitutionPair : public Materials, public testing::WithParamInterface<PairCase> {};

// Test names may hold only letters, digits and underscores, so the case names are written without
// spaces.
auto Named = [](const auto& info) { return info.param.name; };

}  // namespace

// A box pushed along the ground at 4 m/s stops after v² / (2 μ g): the
// distance tells the combined coefficient apart from a product, a mean or
// either value alone.
TEST_P(FrictionPair, SlidingBoxStopsWhereTheGeometricMeanSays) {
    const PairCase& c = GetParam();
    ground.SetMaterial(Surface(c.ground));
    Rigidbody& box = DynamicBox("Box", Vec3(-15, 0.5f, 0));
    box.GetComponent<Collider>()->SetMaterial(Surface(c.own));
    // Lets the box settle into contact before the push, so friction acts from the start of the
    // slide.
    Steps(10);
    box.SetVelocity(Vec3(4, 0, 0));
    // Five seconds are ample: at the lowest combined friction, 0.25, the box stops after 4 / (0.25
    // × 9.81), about 1.6 s.
    Steps(250);
    ASSERT_NEAR(box.Velocity().x, 0.0f, 1e-3f) << "it has stopped";
    // 16 is the squared speed. A coefficient of 0.3 gives about 2.7 m, and 0.25 the longest slide,
    // about 3.3 m, which still ends on the ground.
    const float expected = 16.0f / (2.0f * c.combined * Gravity);
    EXPECT_NEAR(box.Position().x + 15.0f, expected, 0.06f * expected);
}

// sqrt(0.1 × 0.9) = 0.3, where the mean would be 0.5 and the product 0.09. Equal values must come
// out unchanged.
INSTANTIATE_TEST_SUITE_P(Pairs, FrictionPair,
                         testing::Values(PairCase{"IceOnRubber", 0.1f, 0.9f, 0.3f},
                                         PairCase{"RubberOnWood", 0.9f, 0.4f, 0.6f},
                                         PairCase{"BothDefault", 0.25f, 0.25f, 0.25f}),
                         Named);

TEST_F(Materials, FrictionlessColliderSlidesOnAnyGround) {
    ground.SetMaterial(Surface(1.0f));
    Rigidbody& box = DynamicBox("Box", Vec3(-15, 0.5f, 0));
    // sqrt(1 × 0) = 0, so one frictionless side is enough to cancel the other's grip.
    box.GetComponent<Collider>()->SetMaterial(Surface(0.0f));
    Steps(10);
    box.SetVelocity(Vec3(4, 0, 0));
    Steps(50);
    EXPECT_NEAR(box.Velocity().x, 4.0f, 1e-3f);
}

// A ball dropped with its bottom 2 m above the ground climbs back to e² × 2 m
// after its first bounce, e the combined restitution.
TEST_P(RestitutionPair, BallBouncesAsHighAsTheLargerRestitutionSays) {
    const PairCase& c = GetParam();
    ground.SetMaterial(Surface(0.25f, c.ground));
    SceneObject& ball = scene.CreateObject("Ball");
    ball.GetTransform().SetPosition(Vec3(0, 2.25f, 0));
    auto* body = ball.AddComponent<Rigidbody>();
    auto* sphere = ball.AddComponent<SphereCollider>();
    sphere->SetRadius(0.25f);
    sphere->SetMaterial(Surface(0.25f, c.own));

    bool bounced = false;
    float peak = 0.0f;
    for (int i = 0; i < 150; ++i) {
        const float before = body->Velocity().y;
        Steps(1);
        // The bounce is the step in which the vertical speed turns from down to up.
        if (!bounced) bounced = before < 0.0f && body->Velocity().y > 0.0f;
        // Stops once the ball sinks again, so later, lower bounces play no part.
        if (bounced && body->Velocity().y < 0.0f) break;
        if (bounced) peak = std::max(peak, body->Position().y - 0.25f);
    }
    ASSERT_TRUE(bounced);
    const float expected = c.combined * c.combined * 2.0f;
    // The ball's height is sampled only once per step, so the margin has a fixed 2 cm besides its
    // tenth of the height.
    EXPECT_NEAR(peak, expected, 0.1f * expected + 0.02f);
}

// The larger value wins: 0.3 and 0.7 give 0.7, a climb of 0.49 × 2 = 0.98 m, where their mean of
// 0.5 would give only 0.5 m.
INSTANTIATE_TEST_SUITE_P(Pairs, RestitutionPair,
                         testing::Values(PairCase{"BouncyBallOnDeadFloor", 0.8f, 0.0f, 0.8f},
                                         PairCase{"DeadBallOnTrampoline", 0.0f, 0.6f, 0.6f},
                                         PairCase{"BothSomewhatBouncy", 0.3f, 0.7f, 0.7f}),
                         Named);

TEST_F(Materials, DampingSlowsTheBodyByItsShareEverySecond) {
    Rigidbody& body = DynamicBox("Floating", Vec3(0, 5, 0));
    body.SetUseGravity(false);
    PhysicsMaterial damped;
    damped.linearDamping = 0.5f;
    damped.angularDamping = 0.75f;
    body.GetComponent<Collider>()->SetMaterial(damped);
    body.SetVelocity(Vec3(4, 0, 0));
    body.SetAngularVelocity(Vec3(0, 2, 0));
    Steps(50);  // one second
    // Damping of 0.5 takes half the speed in a second, 4 to 2 m/s. Plain exponential decay at that
    // rate would leave about 2.4.
    EXPECT_NEAR(body.Velocity().x, 4.0f * 0.5f, 1e-3f);
    EXPECT_NEAR(body.AngularVelocity().y, 2.0f * 0.25f, 1e-3f);
}

TEST_F(Materials, OnlyTheColliderTheBodyCollidesThroughDampsIt) {
    Rigidbody& body = DynamicBox("Floating", Vec3(0, 5, 0));
    body.SetUseGravity(false);
    auto* reach = body.Object().AddComponent<SphereCollider>();
    reach->SetIsTrigger(true);
    PhysicsMaterial damped;
    // Full damping would stop the body within the second simulated below, so a trigger that
    // wrongly counted would show clearly.
    damped.linearDamping = 1.0f;
    reach->SetMaterial(damped);
    body.SetVelocity(Vec3(4, 0, 0));
    Steps(50);
    EXPECT_NEAR(body.Velocity().x, 4.0f, 1e-4f);
}

TEST_F(Materials, ChangingTheGroundsFrictionActsOnABoxAlreadySliding) {
    ground.SetMaterial(Surface(0.0f));
    Rigidbody& box = DynamicBox("Box", Vec3(-15, 0.5f, 0));
    Steps(10);
    box.SetVelocity(Vec3(4, 0, 0));
    Steps(10);
    ASSERT_NEAR(box.Velocity().x, 4.0f, 1e-3f);
    // The box is already touching the ground, so the new friction has to reach an existing
    // contact, not just later ones.
    ground.SetMaterial(Surface(1.0f));
    Steps(10);
    // With μ = sqrt(0.25 × 1) = 0.5 the box loses 0.5 × 9.81 × 0.2 m/s in ten steps.
    EXPECT_NEAR(box.Velocity().x, 4.0f - 0.5f * Gravity * 0.2f, 0.05f);
}
