/*
 * Checks the looping channel of an audio: clip, loop flag and volume are set first, and Play then
 * starts the sound with them. The waits are chosen against the fixture's clips, a 0.4 s tone and a
 * 0.05 s blip.
 */
#include <gtest/gtest.h>

#include "tests/platform/media/DiskAudioFixture.h"

using namespace Engine;
using Testing::DiskAudioFixture;

TEST_F(DiskAudioFixture, ALoopedClipPlaysOnUntilStoppedAndOnceWithoutTheLoopFlag) {
    LoopChannel& loop = audio->LoopPlayer();
    loop.SetClip(blip);
    loop.SetLoop(true);
    loop.Play();
    Testing::Wait(0.2);  // four times the clip
    EXPECT_TRUE(loop.IsPlaying());
    loop.Stop();
    EXPECT_FALSE(loop.IsPlaying());

    loop.SetLoop(false);
    loop.Play();
    EXPECT_TRUE(loop.IsPlaying());
    Testing::Wait(0.25);
    EXPECT_FALSE(loop.IsPlaying());
}

TEST_F(DiskAudioFixture, TheLoopsVolumeHoldsAcrossPlaysAndZeroIsSilence) {
    LoopChannel& loop = audio->LoopPlayer();
    loop.SetVolume(0.0f);
    loop.SetClip(tone);
    loop.SetLoop(true);
    loop.Play();
    loop.Play();  // again from the start, replacing itself
    Testing::Wait(0.2);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_FLOAT_EQ(loop.Volume(), 0.0f);
    // The recording covers both plays, so a second Play that lost the volume would show as a
    // non-zero peak.
    EXPECT_EQ(Peak(CloseAndRead()), 0);
}

TEST_F(DiskAudioFixture, PlayingWithoutAClipOnlyStopsWhatPlayed) {
    LoopChannel& loop = audio->LoopPlayer();
    loop.SetClip(tone);
    loop.SetLoop(true);
    loop.Play();
    loop.SetClip(NoClip);
    loop.Play();
    EXPECT_FALSE(loop.IsPlaying());
}
