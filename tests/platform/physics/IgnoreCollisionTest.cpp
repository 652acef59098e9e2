#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

// Two floors with tops at 0 and -5, and a unit box resting on the upper one.
class IgnoreCollision : public Testing::PhysicsFixture {
protected:
    IgnoreCollision()
        : upper(StaticBox("Upper", Vec3(0, -0.5f, 0), Vec3(10, 1, 10))),
          lower(StaticBox("Lower", Vec3(0, -5.5f, 0), Vec3(10, 1, 10))),
          box(DynamicBox("Box", Vec3(0, 0.5f, 0))),
          boxCollider(*box.GetComponent<Collider>()) {}

    BoxCollider& upper;
    BoxCollider& lower;
    Rigidbody& box;
    Collider& boxCollider;
};

}  // namespace

TEST_F(IgnoreCollision, IgnoredColliderLetsARestingBoxFallOntoTheNextOne) {
    Steps(200);
    ASSERT_TRUE(box.IsSleeping());
    world.IgnoreCollision(boxCollider, upper);
    EXPECT_TRUE(world.IsIgnoringCollision(upper, boxCollider));
    Steps(100);
    EXPECT_NEAR(box.Position().y, -4.5f, 0.03f);

    // The setting outlasts disabling the collider.
    boxCollider.SetEnabled(false);
    boxCollider.SetEnabled(true);
    EXPECT_TRUE(world.IsIgnoringCollision(boxCollider, upper));
}

TEST_F(IgnoreCollision, SwitchingBackStopsTheFallOfABoxStandingStill) {
    // A second floor at the same height as the upper one, as the game's holed
    // ground lies on the plain ground: the box stands on either.
    BoxCollider& twin = StaticBox("Twin", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
    Steps(20);
    world.IgnoreCollision(boxCollider, upper);
    Steps(20);
    ASSERT_NEAR(box.Position().y, 0.5f, 0.03f);

    world.IgnoreCollision(boxCollider, upper, false);
    world.IgnoreCollision(boxCollider, twin);
    float lowest = box.Position().y;
    for (int i = 0; i < 50; ++i) {
        Steps(1);
        lowest = std::min(lowest, box.Position().y);
    }
    EXPECT_NEAR(lowest, 0.5f, 0.01f) << "the pair with the upper floor came back at once, though nothing moved";

    world.IgnoreCollision(boxCollider, upper);
    Steps(100);
    EXPECT_NEAR(box.Position().y, -4.5f, 0.03f);
}
