// A runner's fall, count, turn and reset in a small physics scene.

#include <gtest/gtest.h>

#include <cmath>

#include "game/enemy/Enemy.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/common/CaseName.h"
#include "tests/game/common/EnemyChecks.h"
#include "tests/game/common/StageFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// Drops or runs one enemy in a small physics stage and checks what its transform, body, animator
// and colliders show afterwards. Spawn makes the runner from a template, hooks its fall report to
// the fixture's counter and aims it through Init. A test then changes what it needs, steps frames
// and reads the result. Ground is laid only by the tests that call for it, so without it a spawned
// runner falls straight away. The two parameterised fixtures reuse this for the reset heights and
// the facing runs.
class EnemyTest : public Testing::StageFixture {
protected:
    Enemy& Spawn(const Vec3& at, const Vec3& target) {
        Template runner("Runner");
        AddRunner(runner, "Runner");
        Enemy& enemy = *scene.Instantiate(runner, at, IdentityQuat()).GetComponent<Enemy>();
        // Hooked up before Init, so a fall reported at any time from Init onwards is counted.
        enemy.onEnemyFallen = [this] { ++fallen; };
        enemy.Init(at, target);
        return enemy;
    }
    // The first pair is the centre and the second the full size, so the ground spans x from -20 to
    // 20 and z from -40 to 40.
    void Ground() { AddGround({0.0f, 0.0f}, {40.0f, 80.0f}); }

    int fallen = 0;
};

// Reset when the hole leaves a runner at `height`, sinking at 1 unit per second.
struct ResetCase {
    const char* name;
    float height;
    bool putBack;
};

class EnemyReset : public EnemyTest, public ::testing::WithParamInterface<ResetCase> {};

// A runner from `start` at `target`, in frames faster than the 0.02 s physics
// step, so that most frames have no step.
struct FacingCase {
    const char* name;
    Vec3 start, target;
};

class EnemyFacing : public EnemyTest, public ::testing::WithParamInterface<FacingCase> {};

}  // namespace

TEST_F(EnemyTest, AFallIsCountedOnceAndTheRunnerGoesAtTheFirstCheckBelowMinusFive) {
    Enemy& enemy = Spawn({0, 2, 10}, {0, 0, 0});  // no ground: it falls at once, from 2 units up
    ASSERT_TRUE(loop.StepUntil([&] { return fallen > 0; }, 120));
    EXPECT_LT(enemy.GetTransform().Position().y, Enemy::FallenHeight);
    EXPECT_EQ(enemy.GetComponent<Animator>()->CurrentState(), "Falling");
    EXPECT_FALSE(enemy.GetComponent<BoxCollider>()->Enabled());
    // At the check after 1 s it is still above -5; half a second later it is far below.
    Frames(45);
    EXPECT_LT(enemy.GetTransform().Position().y, Enemy::GoneHeight);
    EXPECT_TRUE(enemy.Object().ActiveSelf()) << "not at once";
    // Frames run at 60 to the second. The 45 above end before the 2 s check, and these 40 carry on
    // past it, 85 frames or about 1.4 s after the counted fall.
    Frames(40);
    EXPECT_FALSE(enemy.Object().ActiveSelf()) << "at the 2 s check";
    EXPECT_EQ(fallen, 1);
}

TEST_F(EnemyTest, RunnersRunAtTheirTargetOnTheGround) {
    Ground();
    // The target is 10 units away along (-0.6, 0, -0.8). After 3 units the runner should be near
    // (4.2, 0, 5.6), and 4.2 / 5.6 gives the 0.75 checked below.
    Enemy& enemy = Spawn({6, 0, 8}, {0, 0, 0});
    enemy.speed = 3.0f;
    Frames(60);
    const Vec3 position = enemy.GetTransform().Position();
    EXPECT_NEAR(position.y, 0.0f, 0.05f);
    EXPECT_NEAR(glm::length(Vec3(6, 0, 8) - Vec3(position.x, 0, position.z)), 3.0f, 0.1f) << "one second at 3 units per second";
    EXPECT_NEAR(position.x / position.z, 0.75f, 0.02f) << "straight along the line to the target";
    EXPECT_EQ(fallen, 0);
}

TEST_F(EnemyTest, TheLosingAreaTurnsTheRunnerAtItsTargetButKeepsItsRunRotation) {
    Ground();
    SceneObject& area = scene.CreateObject("LoseArea");
    area.SetTag("LoseArea");
    area.GetTransform().SetPosition({0, 0.5f, 4});
    BoxCollider* zone = area.AddComponent<BoxCollider>();
    zone->SetIsTrigger(true);
    // With its centre at z = 4 and a depth of 2, the zone covers z from 3 to 5, so a runner below
    // z = 4.9 is inside it.
    zone->SetSize({40, 1, 2});
    // Aimed at a point to the side, it turns at the real target once in the area.
    Enemy& enemy = Spawn({0, 0, 8}, {-6, 0, 0});
    const Vec3 spawnRotation = enemy.runRotation;
    // Changed after Init, so the runner still sets off to the side. By z = 4.9 it is near x =
    // -2.3, where its old direction and the one to the origin have a dot product of only about
    // 0.47.
    enemy.playerPosition = {0, 0, 0};
    enemy.speed = 4.0f;
    ASSERT_TRUE(loop.StepUntil([&] { return enemy.GetTransform().Position().z < 4.9f; }, 120));
    // A frame of 1/60 s is shorter than the 0.02 s physics step and may hold none. Two frames hold
    // at least one, so the area's contact can take effect.
    Frames(2);
    const Vec3 position = enemy.GetTransform().Position();
    const Vec3 toTarget = glm::normalize(Vec3(-position.x, 0, -position.z));
    EXPECT_NEAR(glm::dot(glm::normalize(enemy.direction), toTarget), 1.0f, 1e-3f);
    EXPECT_EQ(enemy.runRotation, spawnRotation);
}

TEST_P(EnemyReset, PutsAStandingRunnerBackButNotAFallingOne) {
    Ground();
    Enemy& enemy = Spawn({0, 0, 10}, {0, 0, 0});
    Frames(2);
    Rigidbody& body = *enemy.GetComponent<Rigidbody>();
    // Marks the runner with a state other than "Run", so the state afterwards tells whether Reset
    // acted.
    enemy.GetComponent<Animator>()->SetTrigger("Dance");
    const Vec3 sunk(1.0f, GetParam().height, 9.0f);
    enemy.GetTransform().SetPosition(sunk);
    enemy.GetTransform().SetEulerAngles({0.0f, 37.0f, 0.0f});  // knocked off its run
    const Quat knocked = enemy.GetTransform().Rotation();
    // Transform and body are both moved, and no frame runs before Reset, so physics can't shift
    // the height under test.
    body.SetPosition(sunk);
    body.SetVelocity({0, -1, 0});
    enemy.Reset();
    if (GetParam().putBack) {
        EXPECT_EQ(enemy.GetComponent<Animator>()->CurrentState(), "Run");
        EXPECT_EQ(enemy.GetTransform().Position(), Vec3(1.0f, 0.0f, 9.0f));
        EXPECT_EQ(body.Position(), Vec3(1.0f, 0.0f, 9.0f));
        EXPECT_EQ(body.Velocity(), Vec3(0.0f));
        // A quaternion and its negative are the same rotation, so the absolute value of the dot
        // product is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(enemy.GetTransform().Rotation(), EulerToQuat(enemy.runRotation))), 1.0f, 1e-5f)
            << "facing its run again";
    } else {
        EXPECT_EQ(enemy.GetComponent<Animator>()->CurrentState(), "Dance");
        EXPECT_EQ(enemy.GetTransform().Position(), sunk);
        EXPECT_EQ(body.Velocity(), Vec3(0, -1, 0));
        EXPECT_EQ(enemy.GetTransform().Rotation(), knocked);
    }
}

// The limit belongs to the standing side: exactly FallingHeight is put back, while -0.31 is left
// to fall.
INSTANTIATE_TEST_SUITE_P(Heights, EnemyReset,
                         ::testing::Values(ResetCase{"JustBelowTheGround", -0.2f, true},
                                           ResetCase{"AtTheFallingHeight", Enemy::FallingHeight, true},
                                           ResetCase{"JustBelowTheFallingHeight", -0.31f, false},
                                           ResetCase{"HalfWayDown", -0.5f, false}),
                         Testing::CaseName());

TEST_P(EnemyFacing, RunnersFaceTheirTargetAtHighFrameRates) {
    Ground();
    const FacingCase& c = GetParam();
    Enemy& runner = Spawn(c.start, c.target);
    for (int frame = 0; frame < 30; ++frame) {
        Frame(Testing::FastFrame);
        // Checked after every frame, since a wrong facing between two physics steps would be gone
        // by the end of the run.
        ASSERT_TRUE(Testing::FacesItsRun(runner)) << "frame " << frame;
    }
    const Vec3 moved = runner.GetTransform().Position() - c.start;
    // The dot product with the unit direction is the distance run along the line, so a runner that
    // faces its target but stands still fails.
    EXPECT_GT(glm::dot(moved, glm::normalize(c.target - c.start)), 0.3f) << "and runs at it";
}

// A yaw of 180 is also a yaw of -180, which makes the straight run the case where an angle can
// flip sign.
INSTANTIATE_TEST_SUITE_P(Runs, EnemyFacing,
                         ::testing::Values(FacingCase{"StraightBackAYawOf180", {0, 0, 10}, {0, 0, 0}},
                                           FacingCase{"DownAndLeft", {6, 0, 8}, {0, 0, 0}},
                                           FacingCase{"DownAndRightPastTheOrigin", {-4, 0, 12}, {2, 0, -1}}),
                         Testing::CaseName());
