// The gallery's playground page, played headless: a drag rolls the ball with
// the chasing camera behind it, the pad lights under it, the flag blows apart
// at the goal and the button rebuilds it; the grid staggers its middle column.

#include "app/gallery/Playground.h"

#include <gtest/gtest.h>

#include "framework/util/GoalFlag.h"
#include "platform/physics/Rigidbody.h"
#include "platform/view/Camera.h"
#include "tests/app/gallery/GalleryRun.h"

namespace Gallery {
namespace {

using Engine::Vec2;
using Engine::Vec3;

class PlaygroundPage : public GalleryRun {
protected:
    void SetUp() override {
        // A fatal failure inside Start only leaves Start itself; the macro ends SetUp as well,
        // before the scene is searched.
        ASSERT_NO_FATAL_FAILURE(Start("FrameworkPlayground"));
        playground = Scene().FindObjectOfType<Playground>();
        ASSERT_NE(playground, nullptr);
        ball = &Scene().Find("Playground")->GetTransform().Find("Ball")->Object();
        flag = Scene().FindObjectOfType<Quorvel::Standard::GoalFlag>();
        ASSERT_NE(flag, nullptr);
    }

    /// Holds the pointer down at the screen's centre and drags it `toward` (in screen widths) for `frames` frames.
    void Roll(const Vec2& toward, int frames) {
        // The press gets a frame of its own before the move, so the drag starts from the centre.
        // With the frame of the release a roll takes frames + 2 steps, 62 for 60.
        const Vec2 centre = session->GetScreen().Size() * 0.5f;
        session->GetInput().QueuePointerDown(centre);
        session->Step();
        // Both axes are scaled by the screen's width, so the drag keeps its direction whatever the
        // screen's shape: at a width of 1000, (-0.18, 0.24) moves the pointer by (-180, 240), a
        // drag 300 long.
        session->GetInput().QueuePointerMove(centre + toward * session->GetScreen().Size().x);
        for (int i = 0; i < frames; ++i) session->Step();
        session->GetInput().QueuePointerUp(centre);
        session->Step();
    }

    Vec3 BallAt() const { return ball->GetTransform().Position(); }
    std::string Status() { return TextOf("Page/FrameworkPlayground/Status"); }

    Playground* playground = nullptr;
    Engine::SceneObject* ball = nullptr;
    Quorvel::Standard::GoalFlag* flag = nullptr;
};

TEST_F(PlaygroundPage, TheRigsCameraShowsThePageAndTheGallerysComesBackAfterIt) {
    const Engine::Camera* shown = Engine::Camera::MainOf(session->Context());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->GetTransform().IsChildOf(Scene().Find("Playground")->GetTransform()));
    BackButton.back(*session);
    // The camera is asked for anew, because the pointer from before belongs to the page that has
    // just been left.
    shown = Engine::Camera::MainOf(session->Context());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Object().Name(), "Main Camera");
}

TEST_F(PlaygroundPage, ADragRollsTheBallWithTheCameraBehindAndLightsThePadUnderIt) {
    EXPECT_NE(Status().find("Pad dark"), std::string::npos) << Status();
    Roll(Vec2(-0.18f, 0.24f), 60);
    const Vec3 at = BallAt();
    // The drag is 0.30 long and points along (-0.6, 0.8), screen up being the ground's +z. Five
    // units that way from the origin is (-3, 4), which is where the pad must be reached.
    EXPECT_NEAR(at.x, -3.0f, 0.3f);
    EXPECT_NEAR(at.z, 4.0f, 0.4f);
    EXPECT_TRUE(playground->PadLit());
    EXPECT_NE(Status().find("Pad lit"), std::string::npos) << Status();
    const Vec3 rig = Scene().Find("Playground")->GetTransform().Find("Rig")->Position();
    // The rig has to follow the ball on the ground plane almost exactly, while its height stays
    // untouched by the ball's own.
    EXPECT_NEAR(rig.x, at.x, 1e-4f);
    EXPECT_NEAR(rig.z, at.z, 1e-4f);
    EXPECT_EQ(rig.y, 0.0f) << "the rig keeps its height";
}

// The pad's detector is bound in the page: found lights the lamp, nothing found dims it.
TEST_F(PlaygroundPage, RollingOffThePadDimsItAgain) {
    Roll(Vec2(-0.18f, 0.24f), 60);
    ASSERT_TRUE(playground->PadLit());
    // The opposite drag for the same number of frames undoes the first one. The ball need not stop
    // exactly where it began, so it may end up to one unit from the origin.
    Roll(Vec2(0.18f, -0.24f), 60);
    EXPECT_LT(glm::length(BallAt()), 1.0f) << "the ball is back near its start";
    EXPECT_FALSE(playground->PadLit());
    EXPECT_NE(Status().find("Pad dark"), std::string::npos) << Status();
}

TEST_F(PlaygroundPage, TheFlagBlowsApartAtTheGoalAndTheButtonRebuildsIt) {
    // Straight ahead with the same drag length of 0.30 as the rolls to the pad, but for twice the
    // frames, since the goal lies further off.
    Roll(Vec2(0.0f, 0.3f), 120);
    EXPECT_TRUE(playground->FlagBlown());
    EXPECT_NE(Status().find("Flag blown apart"), std::string::npos) << Status();
    // The flag already counts as blown here; these frames give its blocks time to travel the half
    // unit checked below.
    for (int i = 0; i < 30; ++i) session->Step();
    int moved = 0;
    for (std::size_t i = 0; i < flag->Blocks().size(); ++i) {
        const Engine::Rigidbody* block = flag->Blocks()[i].Get();
        ASSERT_NE(block, nullptr);
        EXPECT_FALSE(block->IsKinematic());
        // Distances are taken in local space, as the initial positions are. Counting the blocks
        // that moved makes one stuck block fail the comparison after the loop.
        moved += glm::length(block->GetTransform().LocalPosition() - flag->BlockInitPositions()[i]) > 0.5f ? 1 : 0;
    }
    EXPECT_EQ(moved, static_cast<int>(flag->Blocks().size()));

    Click(Find("Page/FrameworkPlayground/Rebuild"));
    EXPECT_FALSE(playground->FlagBlown());
    // A rebuilt block must be kinematic again as well as back in place, otherwise the physics
    // would go on moving it.
    for (std::size_t i = 0; i < flag->Blocks().size(); ++i) {
        EXPECT_TRUE(flag->Blocks()[i]->IsKinematic());
        EXPECT_LT(glm::length(flag->Blocks()[i]->GetTransform().LocalPosition() - flag->BlockInitPositions()[i]), 1e-4f);
    }
    EXPECT_NEAR(BallAt().z, 0.0f, 1e-4f) << "the ball is back at its start";
}

TEST_F(PlaygroundPage, TheGridLiftsItsMiddleColumn) {
    // Cells are numbered row by row, three to a row, so cells 1 and 4 form the middle column and
    // cell 3 opens the second row. Heights grow upwards, hence the lower value for cell 3.
    const auto y = [this](int cell) {
        return Find("Page/FrameworkPlayground/Grid/Cell" + std::to_string(cell)).GetComponent<Engine::RectTransform>()->AnchoredPosition().y;
    };
    EXPECT_FLOAT_EQ(y(1), y(0) + 24.0f);
    EXPECT_FLOAT_EQ(y(4), y(3) + 24.0f);
    EXPECT_FLOAT_EQ(y(2), y(0));
    EXPECT_LT(y(3), y(0));
}

}  // namespace
}  // namespace Gallery
