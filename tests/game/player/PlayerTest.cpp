// The player's aiming, shots, reload and bullets in a small physics scene
// seen through a camera placed as in the game.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "game/player/PlayerCtrl.h"
#include "platform/animation/Animator.h"
#include "platform/core/Layers.h"
#include "platform/graphics/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/view/Camera.h"
#include "tests/common/CaseName.h"
#include "tests/game/common/StageFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// Drives the player with queued pointer input in a small scene and checks where, when and at what
// size its shots open the hole. The fixture wires up the scene, then Shoot and Step advance it
// frame by frame while Step logs the hole's moves against a running frame number, so a test can
// compare a landing with the flight time from FlightFrames. No countdown runs here: onReload just
// stores the seconds, so a test that wants a second shot calls EndReload first. A landing puts the
// hole 3 units beyond the aimed z and keeps its own y, which is why expected positions add 3.
const Vec3 HoleStart(0.0f, -3.12f, 12.0f);

class PlayerTest : public Testing::StageFixture {
protected:
    PlayerTest() {
        SceneObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0.0f, 12.5f, -10.5f});
        cameraObject.GetTransform().SetEulerAngles({38.0f, 0.0f, 0.0f});
        camera = cameraObject.AddComponent<Camera>();

        AddGround({0.0f, 14.0f}, {12.0f, 40.0f});

        bulletTemplate->CreateObject("Bullet");
        hole = &scene.CreateObject("Hole");
        hole->GetTransform().SetPosition(HoleStart);
        // The x scale of 1.7 is the size from which the previous hole is expected to start closing
        // after a first shot.
        hole->GetTransform().SetLocalScale({1.7f, 1.5f, 1.7f});
        previous = &scene.CreateObject("PreviousHole");
        previous->SetActive(false);
        preview = &scene.CreateObject("PreviewHole");
        preview->SetActive(false);

        SceneObject& playerObject = scene.CreateObject("Player");
        // Kept inactive while it is put together, so that its activation at the end finds the
        // animator states, holes, muzzle and bullet template already set.
        playerObject.SetActive(false);
        muzzle = &scene.CreateObject("Muzzle", &playerObject.GetTransform());
        muzzle->GetTransform().SetLocalPosition({0.0f, 1.5f, 0.6f});
        animator = playerObject.AddComponent<Animator>();
        animator->states = {"Idle", "Shot", "Death", "Dance"};
        animator->initialState = "Idle";
        player = playerObject.AddComponent<PlayerCtrl>();
        player->previewHole = preview;
        player->holeParents = hole;
        player->previousHole = previous;
        player->bulletStartPoint = muzzle;
        player->bulletTemplate = bulletTemplate;
        // Gets one entry for a shot fired, so an empty list means that a release did not shoot.
        player->onReload = [this](float seconds) { reloads.push_back(seconds); };
        playerObject.SetActive(true);
        player->canShoot = true;
    }

    // Turns a ground point into the pointer position that aims at it. A point behind the camera
    // would still give x and y, but meaningless ones, hence the check on z.
    Vec2 ScreenPoint(const Vec3& world) const {
        const Vec3 screen = camera->WorldToScreenPoint(world);
        EXPECT_GT(screen.z, 0.0f);
        return {screen.x, screen.y};
    }
    // Presses on the ground point `aim`, holds for `frames` frames, releases there.
    void Shoot(const Vec3& aim, int frames) {
        // Queued input takes effect in the frames that follow, so the press is held for `frames`
        // steps and the release is handled in the one extra step. When Shoot returns, `frame` is
        // therefore the number of the release frame, from which flights are measured.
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
            // Compares with the last recorded position, or with HoleStart before the first move,
            // so a resting hole adds nothing. The position is read once at the end of a frame: two
            // landings in the same frame, or a landing on the spot where the hole already is,
            // would not show up as separate moves.
            if (at != (holeMoves.empty() ? HoleStart : holeMoves.back().second)) holeMoves.emplace_back(frame, at);
        }
    }
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        // The condition is tested before a step, so no frame passes if it already holds, and once
        // more at the end, so success on the last allowed frame counts.
        for (int i = 0; i < maxFrames && !done(); ++i) Step(1);
        return done();
    }
    int Bullets() const {
        int count = 0;
        // Looks at the scene's roots alone; a bullet parented to another object would not be
        // counted.
        for (const SceneObject* root : scene.Roots()) count += root->Name() == "Bullet" ? 1 : 0;
        return count;
    }
    // Frames a bullet takes from the muzzle to `target` at 50 units per second.
    static int FlightFrames(const Vec3& from, const Vec3& target) {
        // Rounds up because a flight ends in the frame that reaches the target. At 60 frames a
        // second a bullet covers 50 / 60 = 0.83 units a frame, so 20.5 units take 24.6 frames,
        // counted as 25.
        return static_cast<int>(std::ceil(glm::length(target - from) / (PlayerCtrl::BulletSpeed * FrameTime)));
    }

    Screen display{720, 1280};
    // Must stay below `display`, which it refers to. As members are built before the constructor's
    // body runs, the screen size is already provided when the camera is created.
    ProvidedService<Screen> provideDisplay{context, display};
    TemplateRef bulletTemplate = std::make_shared<Template>("Bullet");
    Camera* camera = nullptr;
    SceneObject* hole = nullptr;
    SceneObject* previous = nullptr;
    SceneObject* preview = nullptr;
    SceneObject* muzzle = nullptr;
    Animator* animator = nullptr;
    PlayerCtrl* player = nullptr;
    std::vector<float> reloads;
    // Advanced by Step alone; a direct call of Frame would put the recorded moves out of line with
    // it.
    int frame = 0;
    std::vector<std::pair<int, Vec3>> holeMoves;  // frame, new hole position
};

// How a player stops: its bullets in flight go with it.
struct EndCase {
    const char* name;
    // A plain function pointer, so the lambdas passed in cannot capture and get the scene and the
    // player as arguments.
    void (*end)(Scene&, PlayerCtrl&);
};
class PlayerEnd : public PlayerTest, public ::testing::WithParamInterface<EndCase> {};

// A hole scale and the reload time expected for it. ReloadTime is static, so its suite needs
// neither a scene nor a player.
struct ReloadCase {
    const char* name;
    float scale;
    float reload;
};
class PlayerCtrlReload : public ::testing::TestWithParam<ReloadCase> {};

// A press held for `frames` frames grows the hole to `scale`.
struct HoldCase {
    const char* name;
    int frames;
    float scale;
    float tolerance;
};
class PlayerHold : public PlayerTest, public ::testing::WithParamInterface<HoldCase> {};

// A wall on `layer` between the camera and the aimed ground.
struct WallCase {
    const char* name;
    int layer;
};
class PlayerAimPastAWall : public PlayerTest, public ::testing::WithParamInterface<WallCase> {};

}  // namespace

TEST_F(PlayerTest, OverlappingShotsEachLandWhereTheyWereAimedAndLeaveNoBullet) {
    // A tap far away, whose bullet is still in flight when the reload is over;
    // then a full-size hole close by, which is still opening when the far
    // bullet lands.
    player->holeIncreaseRatio = 20.0f;
    const Vec3 farAim(0.0f, 0.0f, 30.0f), nearAim(2.0f, 0.0f, 4.0f);
    Shoot(farAim, 1);
    const int farRelease = frame;
    // Taken right after the release, since the muzzle is a child of the player and its world
    // position may differ by the next shot.
    const Vec3 farMuzzle = muzzle->GetTransform().Position();
    const float firstScale = player->holeScale.x;
    Step(20);
    player->EndReload();  // as the play screen's countdown would

    Shoot(nearAim, 7);
    const int nearRelease = frame;
    const Vec3 nearMuzzle = muzzle->GetTransform().Position();
    const float secondScale = player->holeScale.x;
    EXPECT_EQ(Bullets(), 2) << "both bullets fly";
    // Guards the scenario itself. The far flight of about 32.4 units takes 39 frames; the near
    // shot is released 28 frames after the far one and flies about 9, so it lands near frame 37,
    // some two frames earlier. A change to the aims, the waits or the bullet speed can upset this
    // order.
    ASSERT_LT(nearRelease + FlightFrames(nearMuzzle, nearAim + Vec3(0, 0, 3)),
              farRelease + FlightFrames(farMuzzle, farAim + Vec3(0, 0, 3)))
        << "the near shot must land first";
    Step(60);

    // The near shot lands first, the far one after it, each after its own flight.
    ASSERT_EQ(holeMoves.size(), 2u);
    EXPECT_LT(glm::length(holeMoves[0].second - Vec3(nearAim.x, -3.12f, nearAim.z + 3.0f)), 1e-3f);
    EXPECT_LT(glm::length(holeMoves[1].second - Vec3(farAim.x, -3.12f, farAim.z + 3.0f)), 1e-3f);
    // One frame of slack, as the bullet may start moving in the release frame or in the one after
    // it.
    EXPECT_NEAR(holeMoves[0].first - nearRelease, FlightFrames(nearMuzzle, nearAim + Vec3(0, 0, 3)), 1);
    EXPECT_NEAR(holeMoves[1].first - farRelease, FlightFrames(farMuzzle, farAim + Vec3(0, 0, 3)), 1);
    EXPECT_EQ(Bullets(), 0) << "each bullet is destroyed when it lands";
    // The last landing takes the hole over: it ends at that shot's size, not
    // at the size of the opening it cut short.
    ASSERT_EQ(secondScale, PlayerCtrl::MaxHoleScale);
    // The right side is the number of frames a full opening takes. The landings lie closer
    // together than that, which proves that the second one interrupts an opening still under way.
    ASSERT_LT(holeMoves[1].first - holeMoves[0].first, secondScale / PlayerCtrl::HoleAnimationSpeed / FrameTime);
    EXPECT_FLOAT_EQ(hole->GetTransform().LocalScale().x, firstScale);
}

TEST_F(PlayerTest, TheFirstShotClosesAPreviousHoleTakenFromTheCurrentOne) {
    Shoot({1.0f, 0.0f, 8.0f}, 1);
    // The previous hole takes over the current hole's place at the release, while the bullet is
    // still flying.
    EXPECT_EQ(previous->GetTransform().Position(), HoleStart);
    ASSERT_TRUE(StepUntil([&] { return previous->ActiveSelf(); }, 60));
    EXPECT_NEAR(previous->GetTransform().LocalScale().x, 1.7f, 1e-5f) << "closing starts at the current hole's scale";
    Step(1);
    EXPECT_NEAR(previous->GetTransform().LocalScale().x, 1.7f - PlayerCtrl::HoleAnimationSpeed * FrameTime, 1e-4f);
    // At 10 units a second a scale of 1.7 needs 0.17 s, or 10.2 frames; the 13 frames stepped
    // since it appeared leave a small margin.
    Step(12);
    EXPECT_FALSE(previous->ActiveSelf()) << "closed after 1.7 / 10 s";
}

TEST_F(PlayerTest, APlayerCaughtDuringItsReloadStaysDeadWhenTheReloadEnds) {
    Shoot({0.0f, 0.0f, 12.0f}, 1);
    ASSERT_TRUE(player->isReloading);
    EXPECT_EQ(animator->CurrentState(), "Shot");
    SceneObject& runner = scene.CreateObject("Runner");
    runner.SetTag("Enemy");
    // Called directly, so the catch does not depend on the two bodies really overlapping in the
    // physics scene.
    player->OnTriggerEnter(*runner.AddComponent<BoxCollider>());
    ASSERT_TRUE(player->isDead);
    EXPECT_EQ(animator->CurrentState(), "Death");
    player->EndReload();  // a countdown that was still running
    EXPECT_EQ(animator->CurrentState(), "Death") << "no Idle after death";
    EXPECT_TRUE(player->isReloading);
    EXPECT_FALSE(player->canShoot);
}

TEST_P(PlayerEnd, EveryBulletInFlightGoes) {
    Shoot({0.0f, 0.0f, 30.0f}, 1);
    // Long enough to put distance between the two shots, yet short of the first one's flight of
    // about 39 frames: 27 frames after its release, once the second shot is out, it is still in
    // the air.
    Step(25);
    player->EndReload();
    Shoot({-2.0f, 0.0f, 28.0f}, 1);
    ASSERT_EQ(Bullets(), 2);
    const std::size_t moves = holeMoves.size();
    // One of the cases destroys the player's object, so nothing below this call may use `player`.
    // The number of moves is saved beforehand for the same comparison in all three cases.
    GetParam().end(scene, *player);
    // Longer than either flight, so a bullet that had survived would have landed and moved the
    // hole by now.
    Step(60);
    EXPECT_EQ(Bullets(), 0);
    EXPECT_EQ(holeMoves.size(), moves) << "no stopped flight lands";
}

INSTANTIATE_TEST_SUITE_P(Ends, PlayerEnd,
                         ::testing::Values(EndCase{"StopAll", [](Scene&, PlayerCtrl& p) { p.StopAll(); }},
                                           EndCase{"Deactivated", [](Scene&, PlayerCtrl& p) { p.Object().SetActive(false); }},
                                           EndCase{"Destroyed", [](Scene& s, PlayerCtrl& p) { s.Destroy(p.Object()); }}),
                         Testing::CaseName());

TEST_P(PlayerCtrlReload, IsThreeQuartersOfTheScaleButNotBelowHalfWhenThatIsUnder1Point1) {
    EXPECT_FLOAT_EQ(PlayerCtrl::ReloadTime(GetParam().scale), GetParam().reload);
}

// The two cases around the threshold differ by 0.01 in scale: 0.75 x 1.46 = 1.095 is under 1.1 and
// drops to 0.5, while 0.75 x 1.47 = 1.1025 stays. Reload times thus jump from 0.5 to 1.1 with
// nothing in between.
INSTANTIATE_TEST_SUITE_P(Scales, PlayerCtrlReload,
                         ::testing::Values(ReloadCase{"Tap", 1.0f, 0.5f}, ReloadCase{"ShortHold", 1.2f, 0.5f},
                                           ReloadCase{"LastScaleAtTheFloor", 1.46f, 0.5f},
                                           ReloadCase{"FirstScaleAboveTheFloor", 1.47f, 0.75f * 1.47f},
                                           ReloadCase{"MediumHold", 1.6f, 1.2f}, ReloadCase{"DoubleSize", 2.0f, 1.5f},
                                           ReloadCase{"FullSize", 3.2f, 2.4f}),
                         Testing::CaseName());

TEST_P(PlayerHold, AShotReportsTheReloadOfItsPreviewScale) {
    player->holeIncreaseRatio = 1.5f;
    Shoot({0.0f, 0.0f, 10.0f}, GetParam().frames);
    ASSERT_EQ(reloads.size(), 1u);
    const float scale = player->holeScale.x;
    EXPECT_NEAR(scale, GetParam().scale, GetParam().tolerance);
    EXPECT_FLOAT_EQ(reloads[0], PlayerCtrl::ReloadTime(scale));
}

// A frame of growth adds 1.5 / 60 = 0.025, so a tolerance of 0.03 accepts one frame more or less.
// The longest hold would reach 1 + 1.5 x 200 / 60 = 6 without the limit, and its zero tolerance
// demands exactly the maximum.
INSTANTIATE_TEST_SUITE_P(Holds, PlayerHold,
                         ::testing::Values(HoldCase{"Tap", 1, 1.0f, 0.03f},
                                           HoldCase{"HalfASecond", 30, 1.0f + 1.5f * 30.0f / 60.0f, 0.03f},
                                           HoldCase{"PastTheFullSize", 200, PlayerCtrl::MaxHoleScale, 0.0f}),
                         Testing::CaseName());

TEST_P(PlayerAimPastAWall, TheAimRayHitsOnlyTheGround) {
    SceneObject& wall = scene.CreateObject("Wall");
    wall.SetLayer(GetParam().layer);
    // The line from the camera to the aim point meets the wall's front at z = 8, about 1.2 above
    // the ground and below the wall's top at 2. A ray that stopped there would put the preview
    // near z = 11 instead of 13, far outside the tolerance.
    wall.GetTransform().SetPosition({0.5f, 1.0f, 9.0f});
    wall.AddComponent<BoxCollider>()->SetSize({3.0f, 2.0f, 2.0f});
    const Vec3 aim(0.5f, 0.0f, 10.0f);  // behind the wall, as the camera sees it
    input.QueuePointerDown(ScreenPoint(aim));
    Step(3);
    const Vec3 previewAt = preview->GetTransform().Position();
    EXPECT_NEAR(previewAt.x, aim.x, 0.01f);
    EXPECT_NEAR(previewAt.z, aim.z + 3.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Layers, PlayerAimPastAWall,
                         ::testing::Values(WallCase{"Obstacles", Layers::Obstacles}, WallCase{"Default", Layers::Default}),
                         Testing::CaseName());

TEST_F(PlayerTest, AReleaseOffTheGroundFiresNothingAndKeepsAiming) {
    const Vec2 sky = ScreenPoint({0.0f, 0.0f, 80.0f});  // over the far end of the ground
    input.QueuePointerDown(ScreenPoint({0.0f, 0.0f, 12.0f}));
    Step(5);
    const Vec3 previewAt = preview->GetTransform().Position();
    const float scale = player->holeScale.x;
    input.QueuePointerMove(sky);
    Step(5);
    // Compared exactly, here and for the scale, because a frame without a ground hit must leave
    // both untouched rather than nearly so.
    EXPECT_EQ(preview->GetTransform().Position(), previewAt) << "the preview neither moves";
    EXPECT_EQ(player->holeScale.x, scale) << "nor grows while the aim misses";
    input.QueuePointerUp(sky);
    Step(1);
    EXPECT_TRUE(reloads.empty()) << "no shot";
    EXPECT_EQ(Bullets(), 0);
    // The missed release does not end the aim: the preview stays up although the pointer is no
    // longer pressed.
    EXPECT_TRUE(player->isAiming);
    EXPECT_TRUE(preview->ActiveSelf());
}
