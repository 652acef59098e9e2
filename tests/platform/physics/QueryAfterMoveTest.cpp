/*
 * Checks that overlap queries see changes made since the previous query. No physics step runs in
 * between, so the query itself has to pick up each new pose or scale.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/core/SceneObject.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

class QueriesInARow : public Testing::PhysicsFixture {
protected:
    // Counts the colliders within 0.5 of a point. The objects stand far apart, so the answer is 0
    // or 1.
    int Near(const Vec3& centre) {
        std::array<Collider*, 4> found{};
        return world.OverlapSphere(centre, 0.5f, found);
    }
};

}  // namespace

// Queries skip their walk over the bodies while nothing has moved; each way
// of moving something between two queries must still be seen by the second.
TEST_F(QueriesInARow, EachSeesWhatMovedSinceThePreviousOne) {
    BoxCollider& wall = StaticBox("Wall", Vec3(0), Vec3(1));
    Rigidbody& crate = DynamicBox("Crate", Vec3(10, 0, 0));
    crate.SetUseGravity(false);
    SceneObject& holder = scene.CreateObject("Holder");
    // The holder is at the origin, so the child stays at x = 20 until its parent moves.
    StaticBox("Child", Vec3(20, 0, 0), Vec3(1)).GetTransform().SetParent(&holder.GetTransform());

    EXPECT_EQ(Near(Vec3(0)), 1);
    EXPECT_EQ(Near(Vec3(0)), 1) << "nothing moved";
    wall.GetTransform().SetPosition(Vec3(5, 0, 0));
    EXPECT_EQ(Near(Vec3(0)), 0) << "a moved transform";
    EXPECT_EQ(Near(Vec3(5, 0, 0)), 1);

    crate.SetPosition(Vec3(30, 0, 0));
    EXPECT_EQ(Near(Vec3(30, 0, 0)), 1) << "a pose set through the body";
    EXPECT_EQ(Near(Vec3(10, 0, 0)), 0);

    holder.GetTransform().SetPosition(Vec3(0, 0, 40));
    EXPECT_EQ(Near(Vec3(20, 0, 40)), 1) << "a moved parent";

    // The unit box now reaches 15 from its centre at (5, 0, 0), so z = 12 lies inside; unscaled it
    // ended at 0.5.
    wall.GetTransform().SetLocalScale(Vec3(30.0f));
    EXPECT_EQ(Near(Vec3(5, 0, 12)), 1) << "a scaled collider";
}
