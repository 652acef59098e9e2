#include <dirent.h>

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "tests/platform/video/VideoFixture.h"

namespace Testing {
namespace {

using Engine::LogLevel;

class VideoPlayerTest : public VideoFixture {};

TEST_F(VideoPlayerTest, PreparesTheGamesClipIntoTheRawImage) {
    Engine::VideoPlayer& player = MakePlayer(SINKHOLE_PROMO_CLIP);
    EXPECT_FALSE(player.IsPrepared());
    ASSERT_TRUE(WaitUntil([&] { return player.IsPrepared(); }));

    EXPECT_EQ(player.Width(), 640);
    EXPECT_EQ(player.Height(), 360);
    EXPECT_EQ(player.targetImage->GetTexture(), player.GetTexture());
    // The first frame is drawn, not left blank: somewhere it is bright.
    int brightest = 0;
    for (int x = 0; x < 640; x += 8) brightest = std::max<int>(brightest, player.GetTexture()->Pixel(x, 180)[0]);
    EXPECT_GT(brightest, 100);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
}

TEST_F(VideoPlayerTest, FramesFollowRealTimeTimesTheSpeed) {
    Engine::VideoPlayer& player = MakePlayer(WriteClip("grey.mp4"));
    ASSERT_TRUE(WaitUntil([&] { return player.IsPrepared(); }));
    ASSERT_EQ(ShownFrame(player), 0);
    // Scaled game time stands still; the video goes by real time.
    Engine::Time::SetTimeScale(0.0f);
    player.Play();

    struct Step {
        float speed;
        float seconds;
        int frame;  // at 10 frames a second
    };
    const Step steps[] = {{1.0f, 0.25f, 2}, {2.0f, 0.1f, 4}, {0.5f, 0.25f, 5}, {0.0f, 0.25f, 5}, {4.0f, 0.25f, 15}};
    for (const Step& step : steps) {
        player.SetPlaybackSpeed(step.speed);
        Frame(step.seconds);
        EXPECT_TRUE(WaitForFrame(player, step.frame)) << "speed " << step.speed << " shows " << ShownFrame(player);
    }
    EXPECT_NEAR(player.Time(), 1.5, 1e-6);
}

TEST_F(VideoPlayerTest, PauseHoldsTheFrameAndPlayGoesOnFromIt) {
    Engine::VideoPlayer& player = MakePlayer(WriteClip("grey.mp4"));
    player.Play();  // before preparation: playback starts once prepared
    EXPECT_TRUE(player.IsPlaying());
    ASSERT_TRUE(WaitUntil([&] { return player.IsPrepared(); }));
    Frame(0.25f);
    ASSERT_TRUE(WaitForFrame(player, 2));

    player.Pause();
    EXPECT_FALSE(player.IsPlaying());
    LetDecoderRunAhead();
    Frames(30);
    EXPECT_EQ(ShownFrame(player), 2);

    player.Play();
    Frame(0.1f);
    EXPECT_TRUE(WaitForFrame(player, 3));
}

TEST_F(VideoPlayerTest, PlayBeforeTheUrlIsSetPlaysTheClipOnceItIs) {
    Engine::VideoPlayer& player = MakePlayer();
    player.Play();  // the clip may still be downloading
    Frames(3);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FALSE(player.IsPrepared());

    player.SetUrl(WriteClip("grey.mp4").string());
    ASSERT_TRUE(WaitUntil([&] { return player.IsPrepared(); }));
    Frame(0.25f);
    EXPECT_TRUE(WaitForFrame(player, 2));
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(VideoPlayerTest, ALoopingClipStartsAgainAndOneThatDoesNotStopsOnItsLastFrame) {
    const auto file = WriteClip("grey.mp4", {.frames = 6});
    Engine::VideoPlayer& looping = MakePlayer(file);
    Engine::VideoPlayer& once = MakePlayer(file);
    once.isLooping = false;
    looping.Play();
    once.Play();
    ASSERT_TRUE(WaitUntil([&] { return looping.IsPrepared() && once.IsPrepared(); }));

    // 0.65 s into a clip of 0.6 s: the looping one is at its first frame again.
    Frame(0.25f);
    Frame(0.25f);
    Frame(0.15f);
    EXPECT_TRUE(WaitForFrame(looping, 0));
    EXPECT_NEAR(looping.Time(), 0.0, 1e-6);
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_TRUE(WaitUntil([&] { return !once.IsPlaying(); }));
    EXPECT_EQ(ShownFrame(once), 5);
    EXPECT_TRUE(once.IsPrepared());

    // Play at the end starts from the first frame.
    once.Play();
    EXPECT_TRUE(WaitForFrame(once, 0));
    Frame(0.25f);
    EXPECT_TRUE(WaitForFrame(once, 2));
}

TEST_F(VideoPlayerTest, ChangingTheUrlPreparesTheNewClip) {
    Engine::VideoPlayer& player = MakePlayer(WriteClip("first.mp4"));
    ASSERT_TRUE(WaitUntil([&] { return player.IsPrepared(); }));
    player.Play();
    Frame(0.25f);
    ASSERT_TRUE(WaitForFrame(player, 2));

    player.SetUrl(WriteClip("second.mp4", {.width = 32, .height = 16}).string());
    EXPECT_FALSE(player.IsPrepared());
    ASSERT_TRUE(WaitUntil([&] { return player.IsPrepared(); }));
    EXPECT_EQ(player.Width(), 32);
    EXPECT_EQ(player.Height(), 16);
    EXPECT_EQ(player.targetImage->GetTexture(), player.GetTexture());
    EXPECT_EQ(ShownFrame(player), 0);
    // It was playing, and plays the new clip.
    Frame(0.1f);
    EXPECT_TRUE(WaitForFrame(player, 1));

    // The same url again keeps the clip where it is.
    player.SetUrl(player.Url());
    EXPECT_TRUE(player.IsPrepared());
    EXPECT_EQ(ShownFrame(player), 1);
}

TEST_F(VideoPlayerTest, StopReleasesTheDecoderAndPlayStartsOver) {
    Engine::VideoPlayer& player = MakePlayer(WriteClip("grey.mp4"));
    player.Play();
    ASSERT_TRUE(WaitUntil([&] { return player.IsPrepared(); }));
    Frame(0.25f);
    ASSERT_TRUE(WaitForFrame(player, 2));

    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsPrepared());
    EXPECT_EQ(ShownFrame(player), 2);  // the texture keeps the last frame

    player.Play();
    ASSERT_TRUE(WaitUntil([&] { return player.IsPrepared(); }));
    EXPECT_EQ(ShownFrame(player), 0);
}

TEST_F(VideoPlayerTest, DeactivatingStopsAndActivatingPreparesAgain) {
    Engine::VideoPlayer& player = MakePlayer(WriteClip("grey.mp4"));
    player.Play();
    ASSERT_TRUE(WaitUntil([&] { return player.IsPrepared(); }));
    player.Object().SetActive(false);
    EXPECT_FALSE(player.IsPrepared());
    EXPECT_FALSE(player.IsPlaying());
    player.Object().SetActive(true);
    EXPECT_TRUE(WaitUntil([&] { return player.IsPrepared(); }));
}

/// The threads of this process, as the kernel lists them.
int ThreadCount() {
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks)) count += entry->d_name[0] != '.';
        closedir(tasks);
    }
    return count;
}

TEST_F(VideoPlayerTest, DestroyingAPlayerMidPlayLeavesNoThread) {
    // Decoding threads of the tests before end on their own; this one starts without them.
    ASSERT_TRUE(WaitUntil([] { return ThreadCount() == 1; }));
    Engine::VideoPlayer& player = MakePlayer(SINKHOLE_PROMO_CLIP);
    player.Play();
    ASSERT_TRUE(WaitUntil([&] { return player.IsPrepared(); }));
    Frame(0.1f);
    EXPECT_GT(ThreadCount(), 1);

    scene.Destroy(player.Object());
    Frame();
    // The thread is not waited for, but it ends as soon as it sees the stop.
    EXPECT_TRUE(WaitUntil([] { return ThreadCount() == 1; }));
}

}  // namespace
}  // namespace Testing
