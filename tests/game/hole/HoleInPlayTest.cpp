// The hole in the real game: when the ground is rebuilt, and which ground the
// runners inside its reach stand on.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "game/flow/World.h"
#include "game/hole/OnChangePosition.h"
#include "game/player/PlayerCtrl.h"
#include "platform/animation/Animator.h"
#include "platform/draw/GroundOpening.h"
#include "platform/draw/HoledSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PolygonCollider2D.h"
#include "tests/common/MeshCoverage.h"
#include "tests/game/common/SessionFixture.h"

using namespace Engine;
using namespace Game;

namespace {

using HoleInPlay = Testing::SessionFixture;

/// Whether the surface as drawn covers the ground point (x, z).
bool Covers(HoledSurface& surface, Vec2 point) {
    // The offset is applied in the surface's own space, before its transform to the world. A
    // surface without a mesh covers nothing, and the shared pointer keeps the mesh alive during
    // the check.
    const std::shared_ptr<const MeshData> mesh = surface.Surface();
    return mesh && Testing::MeshCovers(*mesh, glm::translate(surface.GetTransform().LocalToWorldMatrix(), surface.offset), point);
}

}  // namespace

TEST_F(HoleInPlay, TheGroundIsRebuiltOnlyWhileTheHoleMovesOrGrows) {
    // A fatal failure inside a helper leaves only that helper, so this wrapper is needed to end
    // the test there too.
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    OnChangePosition& hole = *Player().holeParents->GetComponent<OnChangePosition>();
    ASSERT_NO_FATAL_FAILURE(Shoot({1.0f, 0.0f, 12.0f}, 60));
    Frames(60);  // the bullet lands and the hole opens
    // Taken once the hole has come to rest. It must be above 0, or the equality below would also
    // hold for a hole that had never been built.
    const int rebuilds = hole.RebuildCount();
    EXPECT_GT(rebuilds, 0);
    Frames(120);
    EXPECT_EQ(hole.RebuildCount(), rebuilds) << "a still hole causes no rebuild";
    // The count covers all live meshes, so one left behind by any rebuild would raise it above 1.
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
    // At 2.4 from the middle the runner is past the rim at 2.08. With the trigger width of 1.7
    // that HoleTest uses, the reach at full scale is 1.7 x 3.2 / 2 = 2.72, so it is still inside.
    SceneObject& runner = session->GetScene().Instantiate(*runnerTemplate, {2.4f, 0.0f, 12.0f}, IdentityQuat(),
                                                          &conductor->world->currentStageObject->GetTransform());
    Collider& box = *runner.GetComponent<BoxCollider>();
    Frames(30);
    PhysicsWorld& physics = session->Physics();
    // The two checks go together: the box collides with one ground at a time. Ignoring both would
    // drop the runner here, and keeping the plain ground would hold it up over the opening.
    EXPECT_TRUE(physics.IsIgnoringCollision(box, *logic.groundCollider)) << "inside the hole's reach it leaves the plain ground";
    EXPECT_FALSE(physics.IsIgnoringCollision(box, *logic.generatedGroundCollider));
    EXPECT_NEAR(runner.GetTransform().Position().y, 0.0f, 0.05f) << "over solid ground it stands on the holed mesh";

    // Only a reset should bring it back to "Run", so this state shows whether one took place.
    runner.GetComponent<Animator>()->SetTrigger("Dance");
    // The next shot has to wait until the player has reloaded from the first.
    ASSERT_TRUE(StepUntil([&] { return !Player().isReloading; }, 300));
    ASSERT_NO_FATAL_FAILURE(Shoot({-3.0f, 0.0f, 20.0f}, 1));  // the hole jumps away
    Frames(60);
    EXPECT_FALSE(physics.IsIgnoringCollision(box, *logic.groundCollider));
    EXPECT_TRUE(physics.IsIgnoringCollision(box, *logic.generatedGroundCollider));
    EXPECT_EQ(runner.GetComponent<Animator>()->CurrentState(), "Run") << "reset when the hole left it";
    EXPECT_NEAR(runner.GetTransform().Position().y, 0.0f, 0.05f);
}

TEST_F(HoleInPlay, EveryGroundLayerIsDrawnOpenExactlyWhereThePhysicsOutlineIs) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    // A full-size hole at (0, 0, 3.5): over the field and the band in front of the player.
    ASSERT_NO_FATAL_FAILURE(Shoot({0.0f, 0.0f, 0.5f}, 150));
    Frames(60);
    SceneObject& hole = *Player().holeParents;
    const OnChangePosition& logic = *hole.GetComponent<OnChangePosition>();
    // Path 0 is the ground's outer edge and path 1 the hole, so a count of 2 must hold before path
    // 1 is read.
    ASSERT_EQ(logic.ground2DColider->PathCount(), 2);
    const std::vector<Vec2>& physics = logic.ground2DColider->GetPath(1);
    GroundOpening* opening = hole.GetComponent<GroundOpening>();
    ASSERT_TRUE(opening) << "the hole is drawn as an opening";
    const PitLoop& drawn = opening->Loop();
    ASSERT_EQ(drawn.size(), physics.size());
    // Points are compared by index, so both outlines must also start at the same point and run the
    // same way round.
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_NEAR(glm::length(drawn[i] - physics[i]), 0.0f, 1e-4f) << i;

    const Vec2 middle(0.0f, 3.5f);
    std::vector<HoledSurface*> layers;
    conductor->world->currentStageObject->GetComponentsInChildren<HoledSurface>(layers);
    // With no layers the loop below would pass without checking anything.
    ASSERT_GE(layers.size(), 2u) << "the field and the band";
    for (HoledSurface* layer : layers) {
        SCOPED_TRACE(layer->Object().Path());
        for (const Vec2& p : physics) {
            // Scaling about the middle moves each point of the 2.08 rim to a radius of about 2.02
            // here and 2.18 for the outside check.
            EXPECT_FALSE(Covers(*layer, middle + 0.97f * (p - middle))) << "open just inside the edge";
            // The band reaches from z = 2 to 5, the opening from 1.42 to 5.58.
            const Vec2 outside = middle + 1.05f * (p - middle);
            // The y of these points is the world's z. Points within 0.1 of the band's ends or
            // beyond them are skipped, because there the band may rightly draw nothing.
            if (outside.y > 2.1f && outside.y < 4.9f) {
                EXPECT_TRUE(Covers(*layer, outside)) << "drawn just outside it";
            }
        }
    }
}
