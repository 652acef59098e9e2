// A stampede group turned toward its target as one, in a small physics scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/enemy/Enemy.h"
#include "game/stage/EnemyStampede.h"
#include "tests/game/common/EnemyChecks.h"
#include "tests/game/common/StageFixture.h"

using namespace Engine;
using namespace Game;

namespace {

using EnemyStampedeTest = Testing::StageFixture;

}  // namespace

// Builds a three-runner stampede from a template, turns it toward a target and steps it with short
// frames, checking on each one that every member faces the way it runs and keeps the group's
// direction. Init takes the place, the target and the generator's transform, and fills the member
// list that the loop reads.
TEST_F(EnemyStampedeTest, MembersFaceTheWayTheGroupWasTurnedAtHighFrameRates) {
    AddGround({0.0f, 0.0f}, {40.0f, 80.0f});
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
    // Target minus the group's place: (-5, 0, 0) - (3, 0, 20) = (-8, 0, -20). Members standing 1.2
    // apart share this one direction.
    const Vec3 toTarget = glm::normalize(Vec3(-8, 0, -20));
    for (int frame = 0; frame < 30; ++frame) {
        Frame(Testing::FastFrame);
        for (const Ref<Enemy>& member : members) {
            ASSERT_TRUE(Testing::FacesItsRun(*member)) << member->Object().Name() << ", frame " << frame;
            // A dot product within 1e-4 of 1 allows about 0.8 degrees of drift.
            EXPECT_NEAR(glm::dot(glm::normalize(member->direction), toTarget), 1.0f, 1e-4f);
        }
    }
}
