/*
 * Checks the pool that plays sounds on a fixed number of channels, the bank that hands out clips,
 * and the output meter. Play returns an id made of a channel and a generation, and an id must lose
 * its effect once its channel has passed to a newer sound. The pool is driven while the output
 * runs; what was heard is read from the recording after it closes, so CloseAndRead comes last.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "tests/platform/media/DiskAudioFixture.h"

using namespace Engine;
using Testing::DiskAudioFixture;

namespace {

/// A sound a quarter of full scale or louder; the mixer's own noise floor is 0.
constexpr float Loud = 0.25f;

}  // namespace

TEST_F(DiskAudioFixture, APlayedSoundIsInTheMixedOutput) {
    const StreamId stream = audio->Pool().Play(tone, 1.0f);
    ASSERT_TRUE(stream.Valid());
    EXPECT_TRUE(audio->Pool().IsPlaying(stream));
    WaitUntilOver(stream);
    EXPECT_FALSE(audio->Pool().IsPlaying(stream));
    EXPECT_GT(Peak(CloseAndRead()), Loud);
}

TEST_F(DiskAudioFixture, ASoundAtVolumeZeroOrAnUnknownClipLeavesTheOutputSilent) {
    const StreamId muted = audio->Pool().Play(blip, 0.0f);
    EXPECT_TRUE(muted.Valid());
    EXPECT_FALSE(audio->Pool().Play(NoClip, 1.0f).Valid());
    EXPECT_FALSE(audio->Pool().Play(audio->Bank().Count(), 1.0f).Valid()) << "one past the last clip";
    WaitUntilOver(muted);
    Testing::Wait(0.1);
    const auto samples = CloseAndRead();
    // An empty recording would also peak at 0, so its size is checked before its silence.
    EXPECT_GT(samples.size(), Testing::BufferSamples) << "the output ran";
    EXPECT_EQ(Peak(samples), 0);
}

TEST_F(DiskAudioFixture, AStoppedSoundFallsSilentWithinTheBuffersInFlight) {
    const StreamId stream = audio->Pool().Play(tone, 1.0f);
    Testing::Wait(0.08);
    audio->Pool().Stop(stream);
    const std::size_t stoppedAt = MixedSamples();
    EXPECT_FALSE(audio->Pool().IsPlaying(stream));
    Testing::Wait(0.5);  // longer than the rest of the tone
    const auto samples = CloseAndRead();
    EXPECT_GT(Peak(samples, 0, stoppedAt), Loud) << "it played before the stop";
    // Buffers mixed before the stop may still reach the file after stoppedAt, so silence is
    // required only from two buffers later.
    const std::size_t settled = stoppedAt + 2 * Testing::BufferSamples;
    ASSERT_GT(samples.size(), settled + Testing::BufferSamples);
    EXPECT_EQ(Peak(samples, settled), 0);
}

TEST_F(DiskAudioFixture, TheVolumeOfEachSideReachesTheOutput) {
    const StreamId stream = audio->Pool().Play(tone, 1.0f, 0.25f);
    EXPECT_FLOAT_EQ(audio->Pool().Volume(stream), 1.0f) << "the louder side";
    WaitUntilOver(stream);
    const auto samples = CloseAndRead();
    const float left = Peak(samples, 0, SIZE_MAX, 0);
    const float right = Peak(samples, 0, SIZE_MAX, 1);
    EXPECT_GT(left, Loud);
    // Comparing the sides with each other cancels any gain applied equally to both.
    EXPECT_NEAR(static_cast<double>(right) / left, 0.25, 0.05);
}

TEST_F(DiskAudioFixture, AnIdOfAnEndedSoundNeverTouchesTheNextSoundOnItsChannel) {
    const StreamId first = audio->Pool().Play(blip, 1.0f);
    WaitUntilOver(first);
    const StreamId second = audio->Pool().Play(tone, 0.75f);
    ASSERT_EQ(second.channel, first.channel) << "the free channel is reused";
    EXPECT_NE(second.generation, first.generation);

    // The old id names the reused channel with an earlier generation, so SetVolume reports false,
    // Stop leaves the second sound alone, and Volume answers -1 for a sound that is gone.
    EXPECT_FALSE(audio->Pool().SetVolume(first, 0.1f));
    audio->Pool().Stop(first);
    EXPECT_TRUE(audio->Pool().IsPlaying(second));
    EXPECT_FLOAT_EQ(audio->Pool().Volume(second), 0.75f);
    EXPECT_FLOAT_EQ(audio->Pool().Volume(first), -1.0f);
    // The generation is a current one, so the channel number alone has to make the pool refuse;
    // its channels end at PoolStreams - 1.
    EXPECT_FALSE(audio->Pool().IsPlaying(StreamId{Audio::PoolStreams, second.generation})) << "a channel past the pool";
}

TEST_F(DiskAudioFixture, WithEveryStreamBusyTheOldestSoundGivesItsChannelUp) {
    std::vector<StreamId> streams;
    for (int i = 0; i < Audio::PoolStreams; ++i) streams.push_back(audio->Pool().Play(tone, 0.5f, -1.0f, -1));
    // One sound more than there are channels: the first one started loses its place, and the loop
    // below, from index 1, checks that the others play on.
    const StreamId newest = audio->Pool().Play(tone, 0.5f);
    EXPECT_EQ(newest.channel, streams.front().channel);
    EXPECT_FALSE(audio->Pool().IsPlaying(streams.front()));
    audio->Pool().Stop(streams.front());
    EXPECT_TRUE(audio->Pool().IsPlaying(newest)) << "the old id stops nothing";
    for (std::size_t i = 1; i < streams.size(); ++i) EXPECT_TRUE(audio->Pool().IsPlaying(streams[i])) << i;
}

TEST_F(DiskAudioFixture, AFileLoadedAgainGivesTheClipTheBankHasAndABadFileIsNamed) {
    const int count = audio->Bank().Count();
    // The path goes through a folder that was never created, so the bank has to normalise it to
    // recognise the file; comparing the text as written would see a different one.
    const auto again = audio->Bank().Load(folder / "sub" / ".." / "tone.wav");
    ASSERT_TRUE(again) << again.ErrorText();
    EXPECT_EQ(again.Value(), tone);
    EXPECT_EQ(audio->Bank().Count(), count);

    const auto missing = audio->Bank().Load(folder / "none.wav");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.ErrorText().find("none.wav"), std::string::npos) << missing.ErrorText();
    // A failed load must not use up an id, since the count marks where valid ids end.
    EXPECT_EQ(audio->Bank().Count(), count);
}

TEST_F(DiskAudioFixture, TheOutputMeterSeesWhenASoundStartsAndHowLoudTheOutputIs) {
    Testing::Wait(0.05);
    const AudioDevice::OutputReading silent = AudioDevice::LastOutput();
    EXPECT_GT(silent.mixedFrames, 0u) << "the output mixes while silent too";
    EXPECT_EQ(silent.peak, 0.0f);
    EXPECT_FALSE(silent.soundStartedAt.has_value());

    // This reading and the one after the wait bracket the call, so a start time between them can
    // belong only to this sound.
    const auto called = std::chrono::steady_clock::now();
    const StreamId stream = audio->Pool().Play(tone, 1.0f);
    ASSERT_TRUE(stream.Valid());
    // The tone lasts 0.4 s, so it is still sounding when the meter is read.
    Testing::Wait(0.1);
    const auto read = std::chrono::steady_clock::now();
    const AudioDevice::OutputReading playing = AudioDevice::LastOutput();
    ASSERT_TRUE(playing.soundStartedAt.has_value());
    EXPECT_GT(*playing.soundStartedAt, called) << "the start is this sound's, not an earlier one";
    EXPECT_LT(*playing.soundStartedAt, read);
    EXPECT_GT(playing.peak, 0.2f);

    audio.reset();
    EXPECT_EQ(AudioDevice::LastOutput().mixedFrames, 0u) << "a closed output reads as zero";
}
