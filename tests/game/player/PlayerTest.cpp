// The player's aiming, shots, reload and bullets in a small physics scene
// seen through a camera placed as in the game.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "game/player/PlayerCtrl.h"
#include "platform/core/Layers.h"
#include "platform/graphics/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/view/Camera.h"
#include "tests/common/SceneFixture.h"

using namespace Engine;
using namespace Game;

namespace {

const Vec3 HoleStart(0.0f, -3.12f, 12.0f);

class PlayerTest : public Testing::SceneFixture {
protected:
    PlayerTest() {
        loop.SetPhysics(&physics);
        SceneObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0.0f, 12.5f, -10.5f});
        cameraObject.GetTransform().SetEulerAngles({38.0f, 0.0f, 0.0f});
        camera = cameraObject.AddComponent<Camera>();

        SceneObject& ground = scene.CreateObject("Ground");
        ground.SetLayer(Layers::Ground);
        BoxCollider* box = ground.AddComponent<BoxCollider>();
        box->SetCenter({0.0f, -0.5f, 14.0f});
        box->SetSize({12.0f, 1.0f, 40.0f});

        bulletTemplate->CreateObject("Bullet");
        hole = &scene.CreateObject("Hole");
        hole->GetTransform().SetPosition(HoleStart);
        hole->GetTransform().SetLocalScale({1.7f, 1.5f, 1.7f});
        previous = &scene.CreateObject("PreviousHole");
        previous->SetActive(false);
        preview = &scene.CreateObject("PreviewHole");
        preview->SetActive(false);

        SceneObject& playerObject = scene.CreateObject("Player");
        playerObject.SetActive(false);
        muzzle = &scene.CreateObject("Muzzle", &playerObject.GetTransform());
        muzzle->GetTransform().SetLocalPosition({0.0f, 1.5f, 0.6f});
        player = playerObject.AddComponent<PlayerCtrl>();
        player->previewHole = preview;
        player->holeParents = hole;
        player->previousHole = previous;
        player->bulletStartPoint = muzzle;
        player->bulletTemplate = bulletTemplate;
        player->onReload = [this](float seconds) { reloads.push_back(seconds); };
        playerObject.SetActive(true);
        player->canShoot = true;
    }

    Vec2 ScreenPoint(const Vec3& world) const {
        const Vec3 screen = camera->WorldToScreenPoint(world);
        EXPECT_GT(screen.z, 0.0f);
        return {screen.x, screen.y};
    }
    // Presses on the ground point `aim`, holds for `frames` frames, releases there.
    void Shoot(const Vec3& aim, int frames) {
        input.QueuePointerDown(ScreenPoint(aim));
        Step(frames);
        input.QueuePointerUp(ScreenPoint(aim));
        Step(1);
    }
    // Frames that also record where the hole is moved to, and in which frame.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            ++frame;
            const Vec3 at = hole->GetTransform().Position();
            if (at != (holeMoves.empty() ? HoleStart : holeMoves.back().second)) holeMoves.emplace_back(frame, at);
        }
    }
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) Step(1);
        return done();
    }
    int Bullets() const {
        int count = 0;
        for (const SceneObject* root : scene.Roots()) count += root->Name() == "Bullet" ? 1 : 0;
        return count;
    }
    // Frames a bullet takes from the muzzle to `target` at 50 units per second.
    static int FlightFrames(const Vec3& from, const Vec3& target) {
        return static_cast<int>(std::ceil(glm::length(target - from) / (PlayerCtrl::BulletSpeed * FrameTime)));
    }

    Screen display{720, 1280};
    PhysicsWorld physics;
    TemplateRef bulletTemplate = std::make_shared<Template>("Bullet");
    Camera* camera = nullptr;
    SceneObject* hole = nullptr;
    SceneObject* previous = nullptr;
    SceneObject* preview = nullptr;
    SceneObject* muzzle = nullptr;
    PlayerCtrl* player = nullptr;
    std::vector<float> reloads;
    int frame = 0;
    std::vector<std::pair<int, Vec3>> holeMoves;  // frame, new hole position
};

}  // namespace

TEST_F(PlayerTest, OverlappingShotsEachLandWhereTheyWereAimedAndLeaveNoBullet) {
    // A tap far away, whose bullet is still in flight when the reload is over;
    // then a full-size hole close by, which is still opening when the far
    // bullet lands.
    player->holeIncreaseRatio = 20.0f;
    const Vec3 farAim(0.0f, 0.0f, 30.0f), nearAim(2.0f, 0.0f, 4.0f);
    Shoot(farAim, 1);
    const int farRelease = frame;
    const Vec3 farMuzzle = muzzle->GetTransform().Position();
    const float firstScale = player->holeScale.x;
    Step(20);
    player->EndReload();  // as the play screen's countdown would

    Shoot(nearAim, 7);
    const int nearRelease = frame;
    const Vec3 nearMuzzle = muzzle->GetTransform().Position();
    const float secondScale = player->holeScale.x;
    EXPECT_EQ(Bullets(), 2) << "both bullets fly";
    ASSERT_LT(nearRelease + FlightFrames(nearMuzzle, nearAim + Vec3(0, 0, 3)),
              farRelease + FlightFrames(farMuzzle, farAim + Vec3(0, 0, 3)))
        << "the near shot must land first";
    Step(60);

    // The near shot lands first, the far one after it, each after its own flight.
    ASSERT_EQ(holeMoves.size(), 2u);
    EXPECT_LT(glm::length(holeMoves[0].second - Vec3(nearAim.x, -3.12f, nearAim.z + 3.0f)), 1e-3f);
    EXPECT_LT(glm::length(holeMoves[1].second - Vec3(farAim.x, -3.12f, farAim.z + 3.0f)), 1e-3f);
    EXPECT_NEAR(holeMoves[0].first - nearRelease, FlightFrames(nearMuzzle, nearAim + Vec3(0, 0, 3)), 1);
    EXPECT_NEAR(holeMoves[1].first - farRelease, FlightFrames(farMuzzle, farAim + Vec3(0, 0, 3)), 1);
    EXPECT_EQ(Bullets(), 0) << "each bullet is destroyed when it lands";
    // The last landing takes the hole over: it ends at that shot's size, not
    // at the size of the opening it cut short.
    ASSERT_EQ(secondScale, PlayerCtrl::MaxHoleScale);
    ASSERT_LT(holeMoves[1].first - holeMoves[0].first, secondScale / PlayerCtrl::HoleAnimationSpeed / FrameTime);
    EXPECT_FLOAT_EQ(hole->GetTransform().LocalScale().x, firstScale);
}

TEST_F(PlayerTest, TheFirstShotClosesAPreviousHoleTakenFromTheCurrentOne) {
    Shoot({1.0f, 0.0f, 8.0f}, 1);
    EXPECT_EQ(previous->GetTransform().Position(), HoleStart);
    ASSERT_TRUE(StepUntil([&] { return previous->ActiveSelf(); }, 60));
    EXPECT_NEAR(previous->GetTransform().LocalScale().x, 1.7f, 1e-5f) << "closing starts at the current hole's scale";
    Step(1);
    EXPECT_NEAR(previous->GetTransform().LocalScale().x, 1.7f - PlayerCtrl::HoleAnimationSpeed * FrameTime, 1e-4f);
    Step(12);
    EXPECT_FALSE(previous->ActiveSelf()) << "closed after 1.7 / 10 s";
}

TEST_F(PlayerTest, EveryBulletInFlightGoesWhenThePlayerStopsOrGoes) {
    const struct {
        const char* name;
        std::function<void(PlayerCtrl&)> end;
    } cases[] = {
        {"StopAll", [](PlayerCtrl& p) { p.StopAll(); }},
        {"deactivated", [](PlayerCtrl& p) { p.Object().SetActive(false); }},
        {"destroyed", [this](PlayerCtrl& p) { scene.Destroy(p.Object()); }},  // last: the player is gone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->Object().SetActive(true);
        player->isReloading = false;
        Shoot({0.0f, 0.0f, 30.0f}, 1);
        Step(25);
        player->EndReload();
        Shoot({-2.0f, 0.0f, 28.0f}, 1);
        ASSERT_EQ(Bullets(), 2);
        const std::size_t moves = holeMoves.size();
        c.end(*player);
        Step(60);
        EXPECT_EQ(Bullets(), 0);
        EXPECT_EQ(holeMoves.size(), moves) << "no stopped flight lands";
    }
}

TEST(PlayerCtrlReload, IsThreeQuartersOfTheScaleButNotBelowHalfWhenThatIsUnder1Point1) {
    const std::pair<float, float> cases[] = {
        {1.0f, 0.5f},   {1.2f, 0.5f},       {1.46f, 0.5f},  {1.47f, 0.75f * 1.47f},
        {1.6f, 1.2f},   {2.0f, 1.5f},       {3.2f, 2.4f},
    };
    for (const auto& [scale, reload] : cases) EXPECT_FLOAT_EQ(PlayerCtrl::ReloadTime(scale), reload) << scale;
}

TEST_F(PlayerTest, AShotReportsTheReloadOfItsPreviewScale) {
    player->holeIncreaseRatio = 1.5f;
    const int holds[] = {1, 30, 200};  // a tap, a medium hold, a full hold
    for (const int held : holds) {
        SCOPED_TRACE(held);
        reloads.clear();
        player->isReloading = false;
        Shoot({0.0f, 0.0f, 10.0f}, held);
        ASSERT_EQ(reloads.size(), 1u);
        const float scale = player->holeScale.x;
        EXPECT_FLOAT_EQ(reloads[0], PlayerCtrl::ReloadTime(scale));
        if (held == 30) {
            EXPECT_NEAR(scale, 1.0f + 1.5f * 30.0f * FrameTime, 0.03f);
        } else if (held == 200) {
            EXPECT_EQ(scale, PlayerCtrl::MaxHoleScale);
        }
        Step(60);
    }
}

TEST_F(PlayerTest, TheAimRayHitsOnlyTheGround) {
    for (const int layer : {Layers::Obstacles, Layers::Default}) {
        SCOPED_TRACE(layer);
        SceneObject& wall = scene.CreateObject("Wall");
        wall.SetLayer(layer);
        wall.GetTransform().SetPosition({0.5f, 1.0f, 9.0f});
        wall.AddComponent<BoxCollider>()->SetSize({3.0f, 2.0f, 2.0f});
        player->isReloading = false;
        const Vec3 aim(0.5f, 0.0f, 10.0f);  // behind the wall, as the camera sees it
        input.QueuePointerDown(ScreenPoint(aim));
        Step(3);
        const Vec3 previewAt = preview->GetTransform().Position();
        EXPECT_NEAR(previewAt.x, aim.x, 0.01f);
        EXPECT_NEAR(previewAt.z, aim.z + 3.0f, 0.01f);
        input.QueuePointerUp(ScreenPoint(aim));
        Step(1);
        scene.Destroy(wall);
        Step(60);
    }
}

TEST_F(PlayerTest, AReleaseOffTheGroundFiresNothingAndKeepsAiming) {
    const Vec2 sky = ScreenPoint({0.0f, 0.0f, 80.0f});  // over the far end of the ground
    input.QueuePointerDown(ScreenPoint({0.0f, 0.0f, 12.0f}));
    Step(5);
    const Vec3 previewAt = preview->GetTransform().Position();
    const float scale = player->holeScale.x;
    input.QueuePointerMove(sky);
    Step(5);
    EXPECT_EQ(preview->GetTransform().Position(), previewAt) << "the preview neither moves";
    EXPECT_EQ(player->holeScale.x, scale) << "nor grows while the aim misses";
    input.QueuePointerUp(sky);
    Step(1);
    EXPECT_TRUE(reloads.empty()) << "no shot";
    EXPECT_EQ(Bullets(), 0);
    EXPECT_TRUE(player->isAiming);
    EXPECT_TRUE(preview->ActiveSelf());
}
