// A runner's fall, count, turn and reset in a small physics scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/enemy/Enemy.h"
#include "game/stage/EnemyStampede.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "tests/common/SceneFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// Frames faster than the 0.02 s physics step: most frames have no step.
constexpr float FastFrame = 1.0f / 144.0f;

// Whether the runner faces the way it runs (its forward axis along its direction).
::testing::AssertionResult FacesItsRun(const Enemy& enemy) {
    const Vec3 forward = enemy.GetTransform().Forward();
    const float alignment = glm::dot(forward, glm::normalize(enemy.direction));
    if (alignment > 0.9999f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "forward (" << forward.x << ", " << forward.y << ", " << forward.z
                                         << ") against the run direction: " << alignment;
}

class EnemyTest : public Testing::SceneFixture {
protected:
    EnemyTest() { loop.SetPhysics(&physics); }

    // A runner as the content has it: a body with frozen rotation on a box collider.
    static SceneObject& AddRunner(Template& into, const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& root = into.CreateObject(name, parent);
        root.SetTag("Enemy");
        root.AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeRotation);
        BoxCollider* box = root.AddComponent<BoxCollider>();
        box->SetCenter({0, 0.5f, 0});
        box->SetSize({0.6f, 1, 0.6f});
        root.AddComponent<Animator>();
        root.AddComponent<Enemy>();
        return root;
    }
    Enemy& Spawn(const Vec3& at, const Vec3& target) {
        Template runner("Runner");
        AddRunner(runner, "Runner");
        Enemy& enemy = *scene.Instantiate(runner, at, IdentityQuat()).GetComponent<Enemy>();
        enemy.onEnemyFallen = [this] { ++fallen; };
        enemy.Init(at, target);
        return enemy;
    }
    void Ground() {
        SceneObject& ground = scene.CreateObject("Ground");
        BoxCollider* box = ground.AddComponent<BoxCollider>();
        box->SetCenter({0, -0.5f, 0});
        box->SetSize({40, 1, 80});
    }

    PhysicsWorld physics;
    int fallen = 0;
};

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
    Frames(40);
    EXPECT_FALSE(enemy.Object().ActiveSelf()) << "at the 2 s check";
    EXPECT_EQ(fallen, 1);
}

TEST_F(EnemyTest, RunnersRunAtTheirTargetOnTheGround) {
    Ground();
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
    zone->SetSize({40, 1, 2});
    // Aimed at a point to the side, it turns at the real target once in the area.
    Enemy& enemy = Spawn({0, 0, 8}, {-6, 0, 0});
    const Vec3 spawnRotation = enemy.runRotation;
    enemy.playerPosition = {0, 0, 0};
    enemy.speed = 4.0f;
    ASSERT_TRUE(loop.StepUntil([&] { return enemy.GetTransform().Position().z < 4.9f; }, 120));
    Frames(2);
    const Vec3 position = enemy.GetTransform().Position();
    const Vec3 toTarget = glm::normalize(Vec3(-position.x, 0, -position.z));
    EXPECT_NEAR(glm::dot(glm::normalize(enemy.direction), toTarget), 1.0f, 1e-3f);
    EXPECT_EQ(enemy.runRotation, spawnRotation);
}

TEST_F(EnemyTest, ResetPutsAStandingRunnerBackButNotAFallingOne) {
    Ground();
    struct Case {
        float height;
        bool expectReset;
    };
    for (const Case c : {Case{-0.2f, true}, Case{-0.5f, false}}) {
        Enemy& enemy = Spawn({0, 0, 10}, {0, 0, 0});
        Frames(2);
        Rigidbody& body = *enemy.GetComponent<Rigidbody>();
        enemy.GetComponent<Animator>()->SetTrigger("Dance");
        enemy.GetTransform().SetPosition({1, c.height, 9});
        body.SetPosition({1, c.height, 9});
        body.SetVelocity({0, -1, 0});
        enemy.Reset();
        EXPECT_EQ(enemy.GetComponent<Animator>()->CurrentState() == "Run", c.expectReset) << c.height;
        EXPECT_EQ(enemy.GetTransform().Position().y == 0.0f, c.expectReset) << c.height;
        EXPECT_EQ(body.Velocity() == Vec3(0.0f), c.expectReset) << c.height;
        scene.Destroy(enemy.Object());
        Frame();
    }
}

TEST_F(EnemyTest, RunnersFaceTheirTargetAtHighFrameRates) {
    Ground();
    const struct {
        Vec3 start, target;
    } cases[] = {
        {{0, 0, 10}, {0, 0, 0}},   // straight back: a yaw of 180
        {{6, 0, 8}, {0, 0, 0}},
        {{-4, 0, 12}, {2, 0, -1}},
    };
    std::vector<Enemy*> runners;
    for (const auto& c : cases) runners.push_back(&Spawn(c.start, c.target));
    for (int frame = 0; frame < 30; ++frame) {
        Frame(FastFrame);
        for (std::size_t i = 0; i < runners.size(); ++i) {
            ASSERT_TRUE(FacesItsRun(*runners[i])) << "runner " << i << ", frame " << frame;
        }
    }
    const Vec3 moved = runners[0]->GetTransform().Position() - cases[0].start;
    EXPECT_LT(moved.z, -0.3f) << "and runs at it";
}

TEST_F(EnemyTest, StampedeMembersFaceTheWayTheGroupWasTurnedAtHighFrameRates) {
    Ground();
    Template group("Stampede");
    SceneObject& root = group.CreateObject("Stampede");
    root.AddComponent<EnemyStampede>();
    for (int i = 0; i < 3; ++i) {
        SceneObject& member = AddRunner(group, "Member" + std::to_string(i), &root);
        member.GetTransform().SetLocalPosition({1.2f * float(i), 0.0f, 0.0f});
        member.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // facing the group's back
    }
    SceneObject& generator = scene.CreateObject("Generator");
    generator.GetTransform().SetPosition({3, 0, 20});
    std::vector<Ref<Enemy>> members;
    SceneObject& instance = scene.Instantiate(group, {3, 0, 20}, IdentityQuat());
    instance.GetComponent<EnemyStampede>()->Init({3, 0, 20}, {-5, 0, 0}, generator.GetTransform(), members);
    ASSERT_EQ(members.size(), 3u);
    const Vec3 toTarget = glm::normalize(Vec3(-8, 0, -20));
    for (int frame = 0; frame < 30; ++frame) {
        Frame(FastFrame);
        for (const Ref<Enemy>& member : members) {
            ASSERT_TRUE(FacesItsRun(*member)) << member->Object().Name() << ", frame " << frame;
            EXPECT_NEAR(glm::dot(glm::normalize(member->direction), toTarget), 1.0f, 1e-4f);
        }
    }
}
