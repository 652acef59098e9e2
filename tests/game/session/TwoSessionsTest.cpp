// Two game sessions side by side in one process, stepped in turn: each has its
// own clock, input, physics world, main camera, scene, saved data and assets,
// and tearing one down leaves the other running.

#include <gtest/gtest.h>

#include <memory>

#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/screens/MainScreen.h"
#include "game/screens/MainUI.h"
#include "game/screens/PlayScreen.h"
#include "game/session/GameSession.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Time.h"
#include "platform/graphics/AssetRegistry.h"
#include "platform/graphics/Texture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/storage/Prefs.h"
#include "platform/view/Camera.h"
#include "tests/common/StoreFixture.h"
#include "tests/game/common/SessionFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// Runs a second game session beside the fixture's own and checks that acting on one leaves the
// other's state alone. SetUp gives the second its own temporary store, preset to another stage,
// and a texture registered for it alone, so the two differ from the start. The fixture's helpers
// drive the first session, and the tests step the other by hand. Static calls such as those of
// Time and Prefs work on the active context, so they are made inside an ActiveContext scope.
class TwoSessions : public Testing::SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // Written before Create, so the second session finds its stage number in the store when it
        // looks for the stage to load.
        otherStore.Store().SetInt(World::StageNumberKey, OtherStage);
        SessionSettings settings;
        settings.contentDir = SINKHOLE_CONTENT_DIR;
        settings.store = otherStore.get();
        // Receives the new session's context, so the texture lands in that context's registry and
        // not in one shared by both.
        settings.registerAssets = [](EngineContext& context) {
            AssetRegistry<Texture>::Of(context).Add("OtherOnly", std::make_shared<Texture>("OtherOnly", 2, 2));
        };
        auto created = GameSession::Create(settings);
        ASSERT_TRUE(created) << created.ErrorText();
        other = std::move(created.Value());
        for (int i = 0; i < 5; ++i) other->Step(FrameTime);
    }

    // A box far from the stage, so only a ray aimed at it can hit it.
    static constexpr float FarAway = 500.0f;
    // The ray starts at height 10 and runs 20 straight down, to -10. A box of height 1 centred at
    // height 0 is met at 0.5, after 9.5.
    static bool RayHitsFarBox(PhysicsWorld& world) {
        RaycastHit hit;
        return world.Raycast({FarAway, 10.0f, FarAway}, {0.0f, -1.0f, 0.0f}, hit, 20.0f);
    }

    // Differs from stage 1, where a fresh store starts, so a mixed-up store shows in the loaded
    // stage.
    static constexpr int OtherStage = 3;
    // Declared before the session that holds a pointer to it: members are destroyed in reverse
    // order, so the store outlives the session.
    Testing::TempStore otherStore;
    std::unique_ptr<GameSession> other;
};

TEST_F(TwoSessions, KeepTheirOwnClockInputCameraAndScreens) {
    const std::uint64_t otherFrames = other->GetScene().Time().frameCount;
    // A fatal failure inside a helper only returns from that helper; the wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    EXPECT_EQ(other->GetScene().Time().frameCount, otherFrames) << "stepping one session does not advance the other";
    EXPECT_GT(session->GetScene().Time().frameCount, otherFrames);
    {
        ActiveContext active(other->Context());
        EXPECT_EQ(Time::FrameCount(), otherFrames) << "Time reads the active context";
    }
    // This step gives a press that leaked across sessions the chance to show in the other input
    // before it is read.
    other->Step(FrameTime);
    EXPECT_FALSE(other->GetInput().PointerHeld());

    MainScene* otherConductor = other->Conductor();
    ASSERT_NE(otherConductor, nullptr);
    EXPECT_TRUE(conductor->mainUI->PlayScreen->IsShown());
    EXPECT_FALSE(otherConductor->mainUI->PlayScreen->IsShown()) << "the clicks went to the first session only";

    Camera* camera = Camera::MainOf(session->Context());
    Camera* otherCamera = Camera::MainOf(other->Context());
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(otherCamera, nullptr);
    EXPECT_EQ(camera->Object().GetScene(), &session->GetScene());
    EXPECT_EQ(otherCamera->Object().GetScene(), &other->GetScene());
}

TEST_F(TwoSessions, KeepTheirBodiesInTheirOwnPhysicsWorld) {
    SceneObject& box = session->GetScene().CreateObject("FarBox");
    box.GetTransform().SetPosition({FarAway, 0.0f, FarAway});
    box.AddComponent<BoxCollider>()->SetSize({4.0f, 1.0f, 4.0f});
    // Both sessions step after the collider is added, so the miss in the other world cannot be put
    // down to a world that has not been updated. The hit in the first world shows that ray and box
    // line up, without which the miss would prove nothing.
    Frames(1);
    other->Step(FrameTime);
    EXPECT_TRUE(RayHitsFarBox(session->Physics()));
    EXPECT_FALSE(RayHitsFarBox(other->Physics())) << "a collider created in one session is in its world only";
}

TEST_F(TwoSessions, KeepTheirOwnSavedDataAndAssets) {
    // Steps the game until a stage number is set, for at most 120 frames. If no stage loads it
    // returns 0, which matches neither expected stage.
    const auto loadedStage = [](GameSession& game) {
        const World* world = game.Conductor()->world.Get();
        for (int frame = 0; frame < 120 && world->loadedStageNumber == 0; ++frame) game.Step(FrameTime);
        return world->loadedStageNumber;
    };
    EXPECT_EQ(loadedStage(*session), 1) << "a fresh store starts at the first stage";
    EXPECT_EQ(loadedStage(*other), OtherStage);
    {
        ActiveContext active(other->Context());
        // Names no session: the active context decides which store is written.
        Prefs::SetString("OnlyHere", "other");
        EXPECT_NE(AssetRegistry<Texture>::Active()->Find("OtherOnly"), nullptr);
    }
    EXPECT_EQ(otherStore.Store().GetString("OnlyHere", ""), "other");
    EXPECT_FALSE(session->Store()->HasKey("OnlyHere")) << "a write in one session reaches its own store only";
    EXPECT_EQ(AssetRegistry<Texture>::Of(session->Context()).Find("OtherOnly"), nullptr)
        << "an asset registered for one session is unknown to the other";
}

TEST_F(TwoSessions, TearingOneDownLeavesTheOtherRunning) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    session.reset();
    // The conductor belonged to the session just destroyed, so the fixture must not keep referring
    // to it.
    conductor = nullptr;
    const std::uint64_t before = other->GetScene().Time().frameCount;
    for (int i = 0; i < 30; ++i) other->Step(FrameTime);
    // The clock counts one frame per Step, so exactly 30 shows that no step was lost or doubled.
    EXPECT_EQ(other->GetScene().Time().frameCount, before + 30);
    Camera* camera = Camera::MainOf(other->Context());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Object().GetScene(), &other->GetScene());
    EXPECT_TRUE(other->Conductor()->mainUI->MainScreen->IsShown());
    EXPECT_EQ(EngineContext::Active(), nullptr) << "no context stays active between frames";
}

}  // namespace
