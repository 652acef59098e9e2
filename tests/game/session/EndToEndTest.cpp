// The real game content, played through the pointer as a person would.

#include <gtest/gtest.h>

#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/hole/OnChangePosition.h"
#include "game/player/PlayerCtrl.h"
#include "game/screens/CompleteScreen.h"
#include "game/screens/FailScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "game/session/GameSession.h"
#include "game/stage/Stage.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "platform/view/Camera.h"
#include "tests/common/StoreFixture.h"

using namespace Engine;
using namespace Game;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        SessionSettings settings;
        settings.contentDir = SINKHOLE_CONTENT_DIR;
        auto created = GameSession::Create(settings);
        ASSERT_TRUE(created) << created.ErrorText();
        session = std::move(created.Value());
        conductor = session->Conductor();
        ASSERT_NE(conductor, nullptr);
        ASSERT_TRUE(StepUntil([&] { return conductor->Ready() && conductor->mainUI->MainScreen->IsShown(); }, 600));
    }

    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            session->Step(FrameTime);
        }
        return done();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) session->Step(FrameTime);
    }

    void Click(const SceneObject& element) {
        const auto corners = element.GetComponent<RectTransform>()->WorldCorners();
        Vec2 centre(0.0f);
        for (const Vec3& c : corners) centre += Vec2(c.x, c.y) * 0.25f;
        session->GetInput().QueuePointerDown(centre);
        Frames(1);
        session->GetInput().QueuePointerUp(centre);
        Frames(1);
    }

    void StartPlaying() {
        Click(conductor->mainUI->MainScreen->StartButton->Object());
        ASSERT_TRUE(conductor->mainUI->PlayScreen->IsShown());
        Frames(12);  // shooting is enabled 0.1 s after play starts
        ASSERT_TRUE(Player().canShoot);
    }

    // Presses on the ground point `aim`, holds for `frames` frames, releases.
    void Shoot(const Vec3& aim, int frames) {
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(aim);
        ASSERT_GT(screen.z, 0.0f);
        session->GetInput().QueuePointerDown({screen.x, screen.y});
        Frames(frames);
        session->GetInput().QueuePointerUp({screen.x, screen.y});
        Frames(1);
    }

    PlayerCtrl& Player() { return *conductor->world->currentStage->playerCtrl; }
    std::string ReloadText() { return conductor->mainUI->PlayScreen->reloadText->GetText(); }

    Testing::BoundStore store;
    std::unique_ptr<GameSession> session;
    MainScene* conductor = nullptr;
};

}  // namespace

TEST_F(EndToEnd, OneBigHoleInTheRunnersPathWinsTheFirstStage) {
    EXPECT_EQ(conductor->world->loadedStageNumber, 1);
    StartPlaying();
    // The runners of the first stage come straight down the middle. The hole
    // opens 3 units beyond the aimed point.
    Shoot({0.0f, 0.0f, 6.0f}, 150);
    EXPECT_EQ(ReloadText(), "Reload 2.4") << "a full hold has the longest reload";
    ASSERT_TRUE(StepUntil([&] { return conductor->isStageEnded; }, 60 * 60));
    EXPECT_TRUE(conductor->LastStageWon());
    EXPECT_TRUE(conductor->mainUI->CompleteScreen->IsShown());
    EXPECT_EQ(Prefs::GetInt(World::StageNumberKey, 1), 2);
    EXPECT_EQ(conductor->mainUI->PlayScreen->fallenEnemyCount, conductor->mainUI->PlayScreen->totalEnemyCount);
}

TEST_F(EndToEnd, DoingNothingLosesTheFirstStage) {
    StartPlaying();
    ASSERT_TRUE(StepUntil([&] { return conductor->isStageEnded; }, 60 * 60));
    EXPECT_FALSE(conductor->LastStageWon());
    EXPECT_TRUE(conductor->mainUI->FailScreen->IsShown());
    EXPECT_TRUE(Player().isDead);
    EXPECT_EQ(Prefs::GetInt(World::StageNumberKey, 1), 1);
}

TEST_F(EndToEnd, ATapFiresASmallShotWithTheShortestReload) {
    StartPlaying();
    Shoot({0.0f, 0.0f, 10.0f}, 1);
    EXPECT_TRUE(Player().isReloading);
    EXPECT_EQ(ReloadText(), "Reload 0.5");
    EXPECT_LT(Player().holeScale.x, 1.1f);
    // Pressing during the reload does nothing.
    Shoot({2.0f, 0.0f, 10.0f}, 5);
    EXPECT_FALSE(Player().isAiming);
    ASSERT_TRUE(StepUntil([&] { return !Player().isReloading; }, 60));
}

TEST_F(EndToEnd, TheGroundIsRebuiltOnlyWhileTheHoleMovesOrGrows) {
    StartPlaying();
    OnChangePosition& hole = *Player().holeParents->GetComponent<OnChangePosition>();
    Shoot({1.0f, 0.0f, 12.0f}, 60);
    Frames(60);  // the bullet lands and the hole opens
    const int rebuilds = hole.RebuildCount();
    EXPECT_GT(rebuilds, 0);
    Frames(120);
    EXPECT_EQ(hole.RebuildCount(), rebuilds) << "a still hole causes no rebuild";
    EXPECT_EQ(Mesh::LiveCount(), 1) << "each rebuild destroys the mesh it replaces";
}

TEST_F(EndToEnd, RunnersInsideTheHolesReachStandOnSolidGroundAndAreResetWhenItJumps) {
    StartPlaying();
    Shoot({0.0f, 0.0f, 9.0f}, 150);  // a full-size hole at (0, 0, 12)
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
    Shoot({-3.0f, 0.0f, 20.0f}, 1);  // the hole jumps away
    Frames(60);
    EXPECT_FALSE(physics.IsIgnoringCollision(box, *logic.groundCollider));
    EXPECT_TRUE(physics.IsIgnoringCollision(box, *logic.generatedGroundCollider));
    EXPECT_EQ(runner.GetComponent<Animator>()->CurrentState(), "Run") << "reset when the hole left it";
    EXPECT_NEAR(runner.GetTransform().Position().y, 0.0f, 0.05f);
}
