/*
 * Checks that music fades in, loops, fades out on a stop and gives way to another clip. The player
 * is asked for its state while the output runs; loudness is judged afterwards from the recording,
 * with file positions noted at the start and the stop as time marks.
 */
#include <gtest/gtest.h>

#include "tests/platform/media/DiskAudioFixture.h"

using namespace Engine;
using Testing::DiskAudioFixture;

namespace {

// Counts both sides, so seconds turn into an index into the interleaved recording.
constexpr std::size_t SamplesPerSecond = 2 * AudioDevice::Frequency;

}  // namespace

TEST_F(DiskAudioFixture, MusicLoopsFadingInAndAStopFadesItOutInsteadOfCuttingIt) {
    MusicPlayer& music = audio->Music();
    const std::size_t startedAt = MixedSamples();
    music.Play(blip);
    Testing::Wait(0.8);  // the fade in and many times the clip
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Clip(), blip);
    const std::size_t stoppedAt = MixedSamples();
    music.Stop();
    EXPECT_FALSE(music.IsPlaying()) << "fading out counts as stopped";
    EXPECT_EQ(music.Clip(), NoClip);
    Testing::Wait(0.7);
    const auto samples = CloseAndRead();
    // Without this, a short recording would leave the last check an empty range, whose peak is 0,
    // and it would pass for nothing.
    ASSERT_GT(samples.size(), stoppedAt + SamplesPerSecond / 2);

    // The peak of the 50 ms `seconds` after (or before) sample `from`.
    const auto peakAt = [&](std::size_t from, double seconds) {
        const auto first = static_cast<std::size_t>(static_cast<double>(from) + seconds * SamplesPerSecond);
        return Peak(samples, first, first + SamplesPerSecond / 20);
    };
    EXPECT_LT(peakAt(startedAt, 0.0), peakAt(startedAt, 0.3)) << "it fades in";
    // The window opens 150 ms before the stop, long after a single 50 ms blip would have ended.
    EXPECT_GT(peakAt(stoppedAt, -0.15), 0.8f) << "looped on at its full volume";
    EXPECT_GT(peakAt(stoppedAt, 0.15), 0.2f) << "still sounding just after the stop";
    EXPECT_LT(peakAt(stoppedAt, 0.25), peakAt(stoppedAt, 0.1)) << "going down";
    EXPECT_EQ(Peak(samples, stoppedAt + SamplesPerSecond / 2), 0.0f) << "silent once the fade is over";
}

TEST_F(DiskAudioFixture, TheMusicPlayingPlaysOnAndAnotherReplacesIt) {
    MusicPlayer& music = audio->Music();
    music.SetVolume(0.5f);
    music.Play(tone);
    music.Play(tone);
    EXPECT_TRUE(music.IsPlaying());
    music.Play(blip);
    EXPECT_EQ(music.Clip(), blip);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(audio->Pool().PlayingCount(), 0) << "the music keeps to channels of its own";
    EXPECT_FALSE(audio->LoopPlayer().IsPlaying());
    Testing::Wait(0.6);
    // Covers the changeover too: both clips at 0.5 together would peak well above 0.55.
    EXPECT_NEAR(Peak(CloseAndRead()), 0.5f, 0.05f) << "at its volume, one music at a time once the fade is over";
}

TEST_F(DiskAudioFixture, MusicOfAClipTheBankLacksOnlyStopsWhatPlayed) {
    MusicPlayer& music = audio->Music();
    music.Play(tone);
    music.Play(NoClip);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.Clip(), NoClip);
}
