/*
 * Checks ray and overlap queries against static boxes: layer masks, distance limits, buffer size,
 * rotation and malformed arguments. The world answers without being stepped first. Overlap results
 * go into a buffer owned by the caller, and the returned number says how many entries were filled.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "platform/core/SceneObject.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

class Queries : public Testing::PhysicsFixture {};

// Returns a string even for null, so expectations compare text rather than pointers.
std::string NameOf(const Collider* c) { return c ? c->Object().Name() : "nothing"; }

}  // namespace

TEST_F(Queries, RaycastHitsTheClosestColliderOnItsLayersWithinItsMaxDistance) {
    // Unit boxes along +z: a trigger at 3, an obstacle at 5 and the ground at 10.
    BoxCollider& sensor = StaticBox("Sensor", Vec3(0, 0, 3), Vec3(1), Layers::IgnoreRaycast);
    // Rays hit triggers too, so with every layer allowed the sensor is the nearest hit.
    sensor.SetIsTrigger(true);
    StaticBox("Obstacle", Vec3(0, 0, 5), Vec3(1), Layers::Obstacles);
    StaticBox("Ground", Vec3(0, 0, 10), Vec3(1), Layers::Ground);
    const struct {
        LayerMask layers;
        float maxDistance;
        const char* expected;
        float distance;
    } cases[] = {
        {Layers::Everything, 100.0f, "Sensor", 2.5f},
        {Layers::Mask({"Ground", "Obstacles"}), 100.0f, "Obstacle", 4.5f},
        {Layers::Mask({"Ground"}), 100.0f, "Ground", 9.5f},
        {Layers::Mask({"Ground"}), 9.6f, "Ground", 9.5f},
        {Layers::Mask({"Ground"}), 9.4f, "nothing", 0.0f},
        {Layers::Mask({"Ground"}), INFINITY, "Ground", 9.5f},
        {0, 100.0f, "nothing", 0.0f},
    };
    // Distances run to the near face: the ground at 10 with half size 0.5 is hit at 9.5, so a
    // limit of 9.6 finds it and 9.4 does not.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.layers << " max " << c.maxDistance);
        RaycastHit hit;
        // The direction has length 2 on purpose: distance and limit are in world units, not
        // multiples of the direction.
        const bool found = world.Raycast(Vec3(0), Vec3(0, 0, 2), hit, c.maxDistance, c.layers);
        EXPECT_EQ(found ? NameOf(hit.collider) : "nothing", c.expected);
        // Without a hit there is nothing in the hit record to compare.
        if (!found) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-4f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    }
}

TEST_F(Queries, OverlapFillsTheCallersBufferAndReportsAtMostItsSize) {
    // Seven unit boxes in a row along x, all within 4 of the origin, and one far away.
    for (int i = 0; i < 7; ++i) StaticBox("Box" + std::to_string(i), Vec3(float(i - 3), 0, 0), Vec3(0.8f), Layers::Obstacles);
    StaticBox("Far", Vec3(0, 0, 20), Vec3(1), Layers::Obstacles);

    std::array<Collider*, 5> small{};
    EXPECT_EQ(world.OverlapSphere(Vec3(0), 4.0f, small), 5);
    // Which five of the seven are reported is left open; they must only be distinct.
    EXPECT_EQ(std::set<Collider*>(small.begin(), small.end()).size(), 5u) << "five different colliders";

    std::array<Collider*, 10> large{};
    EXPECT_EQ(world.OverlapSphere(Vec3(0), 4.0f, large), 7);
    EXPECT_EQ(world.OverlapSphere(Vec3(0), 4.0f, large, Layers::Mask({"Ground"})), 0);
    EXPECT_EQ(world.OverlapBox(Vec3(0), Vec3(4, 1, 1), IdentityQuat(), small), 5);
    // An empty buffer is valid and gives 0.
    EXPECT_EQ(world.OverlapSphere(Vec3(0), 4.0f, std::span<Collider*>()), 0);
}

TEST_F(Queries, OverlapBoxHonoursItsRotationAndFindsTriggers) {
    BoxCollider& alongX = StaticBox("AlongX", Vec3(3, 0, 0), Vec3(1));
    BoxCollider& alongZ = StaticBox("AlongZ", Vec3(0, 0, 3), Vec3(1));
    alongZ.SetIsTrigger(true);
    std::array<Collider*, 4> found{};
    // A thin box reaching 3.6 along its own x axis.
    ASSERT_EQ(world.OverlapBox(Vec3(0), Vec3(3.6f, 0.1f, 0.1f), IdentityQuat(), found), 1);
    EXPECT_EQ(found[0], &alongX);
    // The turn swings the box's long axis onto z. Its extents are half sizes: 3.6 covers the box
    // centred at 3, while a full size of 3.6 would end at 1.8 and miss it.
    ASSERT_EQ(world.OverlapBox(Vec3(0), Vec3(3.6f, 0.1f, 0.1f), AngleAxis(90.0f, Vec3(0, 1, 0)), found), 1);
    EXPECT_EQ(found[0], &alongZ);
}

TEST_F(Queries, MalformedQueriesAreRefusedWithAWarning) {
    StaticBox("Box", Vec3(0), Vec3(1));
    RaycastHit hit;
    std::array<Collider*, 2> found{};
    // A zero direction, a NaN origin and a NaN radius are each refused with one warning, which
    // makes the three counted below.
    EXPECT_FALSE(world.Raycast(Vec3(0, 5, 0), Vec3(0), hit, 10.0f));
    EXPECT_FALSE(world.Raycast(Vec3(NAN, 5, 0), Vec3(0, -1, 0), hit, 10.0f));
    EXPECT_EQ(world.OverlapSphere(Vec3(0), NAN, found), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}
