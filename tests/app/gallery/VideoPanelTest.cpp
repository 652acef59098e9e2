/*
 * Plays the gallery's video page on real decoding and checks its pause and speed buttons and its
 * state text. Since preparing a clip takes real time, the tests first step the session until the
 * player reports it is prepared. After that they compare the player's own state with the labels
 * the page shows, and hide and show the screen to see the clip prepared a second time.
 */
#include "app/gallery/VideoPanel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/video/VideoPlayer.h"
#include "tests/app/gallery/GalleryRun.h"

namespace Gallery {
namespace {

/// The gallery of the shipped content opened at the video page.
class VideoPage : public GalleryRun {
protected:
    void SetUp() override { Start("FrameworkVideo"); }

    Engine::VideoPlayer& Player() { return *Find("Page/FrameworkVideo/Screen").GetComponent<Engine::VideoPlayer>(); }
    std::string State() { return TextOf("Page/FrameworkVideo/State"); }

    /// Steps frames until the clip is prepared, for a few seconds of real time at most.
    bool WaitForPrepared() {
        // The steady clock keeps the ten-second limit independent of changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!Player().IsPrepared()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // The short sleep lets real time pass between frames, so the loop does not rush
            // through them while the clip is being prepared.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            session->Step();
        }
        // One more frame lets the page's text catch up with the player that has just become ready.
        session->Step();
        return true;
    }
};

TEST_F(VideoPage, PlaysTheGamesClipWithPauseAndSpeed) {
    ASSERT_TRUE(WaitForPrepared()) << State();
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_EQ(Player().targetImage->GetTexture(), Player().GetTexture());
    // rfind with position 0 tests only the beginning, so whatever follows the size in the text is
    // left open.
    EXPECT_EQ(State().rfind("Video: playing at 1x, 640 x 360", 0), 0u) << State();
    EXPECT_EQ(TextOf("Page/FrameworkVideo/PlayPause/Label"), "Pause");

    Click(Find("Page/FrameworkVideo/PlayPause"));
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(TextOf("Page/FrameworkVideo/PlayPause/Label"), "Play");
    EXPECT_EQ(State().rfind("Video: paused", 0), 0u) << State();

    // The speed button steps from 1x to 2x and then to 0.5x. It is used while paused, and the
    // chosen speed must still hold once playback resumes below.
    Click(Find("Page/FrameworkVideo/Speed"));
    EXPECT_FLOAT_EQ(Player().PlaybackSpeed(), 2.0f);
    EXPECT_EQ(TextOf("Page/FrameworkVideo/Speed/Label"), "Speed 2x");
    Click(Find("Page/FrameworkVideo/Speed"));
    EXPECT_FLOAT_EQ(Player().PlaybackSpeed(), 0.5f);

    Click(Find("Page/FrameworkVideo/PlayPause"));
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_EQ(State().rfind("Video: playing at 0.5x", 0), 0u) << State();
}

TEST_F(VideoPage, SaysPreparingUntilTheClipIsPrepared) {
    ASSERT_TRUE(WaitForPrepared());
    // Hidden, the player lets its clip go; shown again, it prepares it anew.
    Engine::SceneObject& screen = Find("Page/FrameworkVideo/Screen");
    screen.SetActive(false);
    // The page needs a frame to notice that the hidden player has let its clip go.
    session->Step();
    EXPECT_EQ(State(), "Video: preparing");
    screen.SetActive(true);
    ASSERT_TRUE(WaitForPrepared());
    // Only the prefix is fixed here; the next check rules out that the page still says it is
    // preparing.
    EXPECT_EQ(State().rfind("Video: ", 0), 0u);
    EXPECT_NE(State(), "Video: preparing");
}

}  // namespace
}  // namespace Gallery
