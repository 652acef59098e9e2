#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/media/DiskAudioFixture.h"

using namespace Engine;
using Testing::DiskAudioFixture;

namespace {

/// -1 dBFS: the loudest sample the mixed output may hold.
const float MinusOneDb = std::pow(10.0f, -1.0f / 20.0f);

}  // namespace

TEST_F(DiskAudioFixture, ThirtySoundsStartedAtOnceStayUnderMinusOneDbfs) {
    LoopChannel& loop = audio->LoopPlayer();
    loop.SetClip(tone);
    loop.SetLoop(true);
    loop.Play();
    StreamId last;
    for (int i = 0; i < 30; ++i) last = audio->Pool().Play(tone, 1.0f);
    WaitUntilOver(last);
    const auto samples = CloseAndRead();
    EXPECT_LE(Peak(samples), MinusOneDb);
    EXPECT_GT(Peak(samples), 0.8f) << "turned down to the ceiling, not below it";
}

TEST_F(DiskAudioFixture, ClosingTheOutputFadesASoundOutInsteadOfCuttingIt) {
    LoopChannel& loop = audio->LoopPlayer();
    loop.SetClip(tone);
    loop.SetLoop(true);
    loop.Play();
    Testing::Wait(0.15);
    ASSERT_TRUE(loop.IsPlaying());
    const auto samples = CloseAndRead();
    ASSERT_GT(samples.size(), 44100u / 10 * 2);
    // Where the sound ends (silent buffers may follow while the output shuts):
    // loud before, the last 2 ms of it all but silent after the 20 ms fade,
    // and no sample jumping on the way down to the silence after it (a
    // full-scale 440 Hz sine moves at most 2 pi 440 / 44100 of its peak per sample).
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < 1e-4f) --end;
    constexpr std::size_t perMs = 2 * 44100 / 1000;
    ASSERT_GT(end, 100 * perMs);
    EXPECT_GT(Peak(samples, end - 80 * perMs, end - 40 * perMs), 0.5f) << "the tone played up to the close";
    EXPECT_LT(Peak(samples, end - 2 * perMs, end), 0.05f) << "the sound ends in a fade, not mid-wave";
    const float largestStep = 2.0f * 3.1416f * 440.0f / 44100.0f * 1.1f;
    for (std::size_t i = end - 80 * perMs; i < std::min(end + 2, samples.size()); ++i)
        ASSERT_LE(std::abs(samples[i] - samples[i - 2]), largestStep) << "a jump " << (end - i) / perMs << " ms before the end";
}
