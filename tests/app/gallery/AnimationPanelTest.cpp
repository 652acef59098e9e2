/*
 * Drives the gallery's animations page through its own buttons and checks where the animated boxes
 * and the counter end up. Each test starts at that page, clicks, lets the session run a number of
 * frames and then reads positions and texts from the scene. Slow motion changes the scene's time
 * scale, so its test also checks that leaving the page restores it.
 */
#include "app/gallery/AnimationPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/app/gallery/GalleryRun.h"

namespace Gallery {
namespace {

using Engine::Vec2;

/// The gallery opened at the animations page.
class AnimationsPage : public GalleryRun {
protected:
    void SetUp() override { Start("FrameworkAnimations"); }

    Engine::SceneObject& OnPage(const std::string& path) { return Find("Page/FrameworkAnimations/" + path); }
    // The anchored position of the box inside the named cell; the tests compare it with the ends
    // of the box's path.
    Vec2 BoxAt(const std::string& cell) {
        return OnPage(cell + "/Box").GetComponent<Engine::RectTransform>()->AnchoredPosition();
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) session->Step();
    }
    float TimeScale() { return Scene().Time().timeScale; }
};

}  // namespace

TEST_F(AnimationsPage, PlayReverseAndResetDriveEveryAnimation) {
    ExpectPageShown(*FindPage(menu->Pages(), "FrameworkAnimations"));
    EXPECT_EQ(BoxAt("Move"), Vec2(-50.0f, 10.0f));
    Click(OnPage("Play"));
    Steps(120);
    EXPECT_EQ(BoxAt("Move"), Vec2(50.0f, 10.0f));
    EXPECT_EQ(BoxAt("SimpleMove"), Vec2(50.0f, 10.0f));
    EXPECT_EQ(BoxAt("BentMove"), Vec2(50.0f, 40.0f));
    EXPECT_EQ(TextOf("Page/FrameworkAnimations/Count/Number"), "1000");

    Click(OnPage("Reverse"));
    Steps(120);
    EXPECT_EQ(BoxAt("Move"), Vec2(-50.0f, 10.0f));
    EXPECT_EQ(BoxAt("SimpleMove"), Vec2(-50.0f, 10.0f));
    EXPECT_EQ(TextOf("Page/FrameworkAnimations/Count/Number"), "0");

    // Reset is clicked in the middle of a run: after 20 frames the box has left its start but the
    // animation is not finished. The 30 frames that follow would move it on if Reset had only put
    // it back without stopping it.
    Click(OnPage("Play"));
    Steps(20);
    EXPECT_NE(BoxAt("Move"), Vec2(-50.0f, 10.0f));
    Click(OnPage("Reset"));
    Steps(30);
    EXPECT_EQ(BoxAt("Move"), Vec2(-50.0f, 10.0f));
    EXPECT_EQ(BoxAt("SimpleMove"), Vec2(-50.0f, 10.0f));
    EXPECT_EQ(TextOf("Page/FrameworkAnimations/Count/Number"), "0");
}

TEST_F(AnimationsPage, SlowMotionSlowsTheScaledAnimationsOnlyAndEndsWithThePage) {
    Click(OnPage("Slow"));
    EXPECT_EQ(TimeScale(), AnimationPanel::SlowTimeScale);
    EXPECT_NE(TextOf("Page/FrameworkAnimations/State").find("on"), std::string::npos);
    Click(OnPage("Play"));
    // At 60 frames a second this is 1.5 s of real time but under 0.4 s of game time, enough for
    // the first kind of move to finish and not for the other.
    Steps(90);
    EXPECT_EQ(BoxAt("RealTimeMove"), Vec2(50.0f, 10.0f)) << "real time ignores the time scale";
    EXPECT_LT(BoxAt("Move").x, 50.0f) << "a second of game time takes four";
    Click(OnPage("Slow"));
    EXPECT_EQ(TimeScale(), 1.0f);
    // Turns slow motion on again, so that the page is left while it is in force.
    Click(OnPage("Slow"));
    BackKey.back(*session);
    session->Step();
    ExpectMenuShown();
    EXPECT_EQ(TimeScale(), 1.0f) << "leaving the page leaves no slow motion behind";
}

}  // namespace Gallery
