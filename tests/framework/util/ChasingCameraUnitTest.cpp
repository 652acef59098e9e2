/*
 * Tests a camera rig of three nested levels: a root that follows a target, an anchor below it that
 * carries height and angles, and a holder below that which carries the camera, its side offset and
 * its distance. The fixture builds the levels, sets the initial values and calls Init; the tests
 * then change the target or the rig's fields, run a frame and read the transforms. The last test
 * builds incomplete rigs in a scene of its own.
 */
#include "framework/util/ChasingCameraUnit.h"

#include <gtest/gtest.h>

#include "platform/view/Camera.h"
#include "tests/common/SceneFixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vec3;
using Quorvel::Standard::ChaseAxis;
using Quorvel::Standard::ChasingCameraUnit;

// The tolerance absorbs float rounding from composing transforms and from turning rotations back
// into Euler angles.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

/// A rig root at (1, 2, 3) with its anchor and camera holder, and a target.
class ChasingCamera : public Testing::SceneFixture {
protected:
    ChasingCamera() {
        SceneObject& root = scene.CreateObject("Rig");
        root.GetTransform().SetPosition(Vec3(1, 2, 3));
        SceneObject& anchor = scene.CreateObject("Anchor", &root.GetTransform());
        scene.CreateObject("Holder", &anchor.GetTransform()).AddComponent<Engine::Camera>();
        // Added after the children exist, because the component looks for its levels while it is
        // being added; without them it disables itself. The root's position is set earlier too,
        // since it is the one recorded as InitPos.
        unit = root.AddComponent<ChasingCameraUnit>();
        unit->initHeight = 4.0f;
        unit->initOffsetX = 0.5f;
        unit->initLength = 6.0f;
        unit->initAngles = Vec3(30, 0, 0);
        // Copies the init values into the working fields such as height and length, so it has to
        // follow the assignments above.
        unit->Init();
    }

    Engine::Transform& Anchor() { return *unit->GetTransform().GetChild(0); }
    Engine::Transform& Holder() { return *Anchor().GetChild(0); }

    ChasingCameraUnit* unit = nullptr;
    // Member initialisers run before the constructor's body, so the ball is created ahead of the
    // rig.
    SceneObject& target = scene.CreateObject("Ball");
};

TEST_F(ChasingCamera, FindsItsLevelsAndFollowsTheTargetOnTheChosenAxesOnly) {
    EXPECT_EQ(unit->Anchor(), &Anchor());
    EXPECT_EQ(unit->Cam(), Holder().Object().GetComponent<Engine::Camera>());
    ExpectNear(unit->InitPos(), Vec3(1, 2, 3));
    // With y switched off, the root keeps its own height of 2 while the target is at 9, which
    // gives (7, 2, -5).
    unit->chaseAxis = ChaseAxis(true, false, true);
    unit->SetTarget(&target);
    target.GetTransform().SetPosition(Vec3(7, 9, -5));
    Frame();
    ExpectNear(unit->GetTransform().Position(), Vec3(7, 2, -5));
    ExpectNear(unit->NewPos(), Vec3(7, 2, -5));

    unit->chaseAxis = ChaseAxis(true, true, true);
    target.GetTransform().SetPosition(Vec3(-1, 5, 0));
    Frame();
    ExpectNear(unit->GetTransform().Position(), Vec3(-1, 5, 0));
}

TEST_F(ChasingCamera, RigValuesApplyInTheSameLatePassAndInitPutsThemBack) {
    Frame();
    ExpectNear(Anchor().LocalPosition(), Vec3(0, 4, 0));
    ExpectNear(Anchor().LocalEulerAngles(), Vec3(30, 0, 0));
    // The length is applied backwards along z, so 6 places the holder at -6, behind the anchor.
    ExpectNear(Holder().LocalPosition(), Vec3(0.5f, 0, -6));

    // These are the working fields; the init values stay at 4 and 6 and are what Init brings back
    // below.
    unit->height = 10.0f;
    unit->length = 2.0f;
    Frame();
    ExpectNear(Anchor().LocalPosition(), Vec3(0, 10, 0));
    ExpectNear(Holder().LocalPosition(), Vec3(0.5f, 0, -2));

    // Init must return to the position recorded at creation, not record this one as a new start.
    unit->GetTransform().SetPosition(Vec3(50, 0, 0));
    unit->Init();
    EXPECT_EQ(unit->height, 4.0f);
    EXPECT_EQ(unit->length, 6.0f);
    ExpectNear(unit->GetTransform().Position(), Vec3(1, 2, 3));
}

TEST_F(ChasingCamera, WithoutATargetOrWithADestroyedOneTheRigIsAppliedAndTheRootStays) {
    unit->SetTarget(&target);
    target.GetTransform().SetPosition(Vec3(3, 3, 3));
    Frame();
    scene.Destroy(target);
    // After the target is destroyed, Target reads as null and the root stays at (3, 3, 3), where
    // the last follow left it. The height set next still has to reach the anchor.
    Frame();
    EXPECT_EQ(unit->Target(), nullptr);
    unit->height = 1.5f;
    Frame();
    ExpectNear(unit->GetTransform().Position(), Vec3(3, 3, 3));
    ExpectNear(Anchor().LocalPosition(), Vec3(0, 1.5f, 0));
}

TEST(ChasingCameraRig, MissingLevelsDisableTheRigWithAnError) {
    // Declared before the scene, so it is already listening when the rigs are added and outlives
    // them.
    Engine::LogCapture log;
    Engine::Scene scene;
    // Pass 0 has no child at all, pass 1 has an anchor without a holder. Both count as incomplete,
    // and Anchor stays null even when that level exists. One error for each pass makes the 2
    // below.
    for (int levels = 0; levels < 2; ++levels) {
        SceneObject& root = scene.CreateObject("Rig");
        if (levels > 0) scene.CreateObject("Anchor", &root.GetTransform());
        ChasingCameraUnit* unit = root.AddComponent<ChasingCameraUnit>();
        EXPECT_FALSE(unit->Enabled()) << levels << " levels";
        EXPECT_EQ(unit->Anchor(), nullptr);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "the rig is disabled"), 2);
}

}  // namespace
