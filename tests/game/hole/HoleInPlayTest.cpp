// The hole in the real game: when the ground is rebuilt, and which ground the
// runners inside its reach stand on.

#include <gtest/gtest.h>

#include "game/flow/World.h"
#include "game/hole/OnChangePosition.h"
#include "game/player/PlayerCtrl.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "tests/game/common/SessionFixture.h"

using namespace Engine;
using namespace Game;

namespace {

using HoleInPlay = Testing::SessionFixture;

}  // namespace

TEST_F(HoleInPlay, TheGroundIsRebuiltOnlyWhileTheHoleMovesOrGrows) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    OnChangePosition& hole = *Player().holeParents->GetComponent<OnChangePosition>();
    ASSERT_NO_FATAL_FAILURE(Shoot({1.0f, 0.0f, 12.0f}, 60));
    Frames(60);  // the bullet lands and the hole opens
    const int rebuilds = hole.RebuildCount();
    EXPECT_GT(rebuilds, 0);
    Frames(120);
    EXPECT_EQ(hole.RebuildCount(), rebuilds) << "a still hole causes no rebuild";
    EXPECT_EQ(Mesh::LiveCount(), 1) << "each rebuild destroys the mesh it replaces";
}

TEST_F(HoleInPlay, RunnersInsideTheHolesReachStandOnSolidGroundAndAreResetWhenItJumps) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    ASSERT_NO_FATAL_FAILURE(Shoot({0.0f, 0.0f, 9.0f}, 150));  // a full-size hole at (0, 0, 12)
    Frames(60);
    SceneObject& hole = *Player().holeParents;
    ASSERT_NEAR(hole.GetTransform().LocalScale().x, PlayerCtrl::MaxHoleScale, 1e-4f);
    OnChangePosition& logic = *hole.GetComponent<OnChangePosition>();

    // Inside the trigger volume but beyond the opening's rim (radius 0.65 x 3.2).
    const TemplateRef runnerTemplate = session->Library().Get("Runner").Value();
    SceneObject& runner = session->GetScene().Instantiate(*runnerTemplate, {2.4f, 0.0f, 12.0f}, IdentityQuat(),
                                                          &conductor->world->currentStageObject->GetTransform());
    Collider& box = *runner.GetComponent<BoxCollider>();
    Frames(30);
    PhysicsWorld& physics = session->Physics();
    EXPECT_TRUE(physics.IsIgnoringCollision(box, *logic.groundCollider)) << "inside the hole's reach it leaves the plain ground";
    EXPECT_FALSE(physics.IsIgnoringCollision(box, *logic.generatedGroundCollider));
    EXPECT_NEAR(runner.GetTransform().Position().y, 0.0f, 0.05f) << "over solid ground it stands on the holed mesh";

    runner.GetComponent<Animator>()->SetTrigger("Dance");
    ASSERT_TRUE(StepUntil([&] { return !Player().isReloading; }, 300));
    ASSERT_NO_FATAL_FAILURE(Shoot({-3.0f, 0.0f, 20.0f}, 1));  // the hole jumps away
    Frames(60);
    EXPECT_FALSE(physics.IsIgnoringCollision(box, *logic.groundCollider));
    EXPECT_TRUE(physics.IsIgnoringCollision(box, *logic.generatedGroundCollider));
    EXPECT_EQ(runner.GetComponent<Animator>()->CurrentState(), "Run") << "reset when the hole left it";
    EXPECT_NEAR(runner.GetTransform().Position().y, 0.0f, 0.05f);
}
