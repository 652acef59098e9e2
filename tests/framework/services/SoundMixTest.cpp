// The shipped sounds and music as the mix gives them out, read back from
// SDL's disk driver: what a player hears, measured.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "tests/common/EnergyAbove.h"
#include "tests/framework/services/SoundFixture.h"

using namespace Engine;
using Quorvel::Standard::MusicType;
using Quorvel::Standard::SaveDataManager;
using Quorvel::Standard::SoundManager;
using Quorvel::Standard::SoundType;
using Quorvel::Standard::SoundTypeCount;
using Quorvel::Standard::SoundTypeNames;

namespace {

// Frames per second of the mix. Durations below are fractions of it: Rate / 50 is 20 ms, and Rate
// * 9 / 20 is 450 ms.
constexpr int Rate = AudioDevice::Frequency;

// Takes an amplitude, where 1.0 is 0 dB and 0.5 about -6 dB. The floor of 1e-9 keeps the logarithm
// finite, so silence reads as -180 dB.
double Decibels(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Sums in double so that many small squares are not lost to float rounding. An empty vector gives
// 0 instead of dividing by zero.
double Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float sample : samples) sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

/// The samples from the first to the last that is not silent.
std::vector<float> Trimmed(const std::vector<float>& samples) {
    // Samples of at most 1e-4, which is -80 dB, count as silence.
    const auto loud = [](float sample) { return std::abs(sample) > 1e-4f; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    // The base of a reverse iterator lies one past the element it refers to, so this is already
    // the end of the range to keep. When all is silent, first is the end and last the beginning,
    // and the comparison below gives an empty vector.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    return first < last ? std::vector<float>(first, last) : std::vector<float>{};
}

// The tests note a position with MixedFrames, start a sound, then read from that position with
// Listen. Positions are frames since the start of the file, so they stay valid as it grows.
class SoundMix : public Testing::SoundFixtureOn<Testing::DiskAudioDriver> {
protected:
    /// Frames mixed so far (the disk driver writes each buffer as it is mixed).
    std::size_t MixedFrames() const {
        // The overload with an error code does not throw. A file that cannot be measured counts as
        // no frames mixed, so Listen goes on waiting.
        std::error_code error;
        const auto bytes = std::filesystem::file_size(mixFile, error);
        // A frame is two interleaved floats, 8 bytes: 8000 bytes are 1000 frames, and a frame
        // written in part is not counted.
        return error ? 0 : static_cast<std::size_t>(bytes) / (2 * sizeof(float));
    }

    /// The left side of the `seconds` mixed from frame `from` on, waiting
    /// (in real time, as the output plays) until they are out.
    std::vector<float> Listen(std::size_t from, double seconds) {
        const std::size_t frames = static_cast<std::size_t>(seconds * Rate);
        // One buffer more, as the file may hold back the latest one.
        const std::size_t needed = from + frames + AudioDevice::DefaultBufferFrames;
        // Two seconds beyond the length asked for. If the output stalls, the loop ends here and
        // the size check below fails, where the test would otherwise hang.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds + 2.0);
        while (MixedFrames() < needed && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(mixFile, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The division drops a float that has been written only in part.
        std::vector<float> stereo(bytes.size() / sizeof(float));
        std::memcpy(stereo.data(), bytes.data(), stereo.size() * sizeof(float));
        std::vector<float> left;
        for (std::size_t frame = from; frame < std::min(from + frames, stereo.size() / 2); ++frame)
            left.push_back(stereo[2 * frame]);
        EXPECT_EQ(left.size(), frames) << "the output mixed too little";
        return left;
    }

    /// `type` played once at the default volume, from its first sound to its last.
    std::vector<float> Effect(SoundType type) {
        const std::size_t from = MixedFrames();
        SoundManager::PlayOneShot(type);
        const StreamId stream = SoundManager::Instance()->OneShotSoundId();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (Audio().Pool().IsPlaying(stream) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Listens to as much as was mixed while the stream played, plus 50 ms for what was still
        // on its way out. The position was taken before the sound started, so its attack is
        // included, and trimming removes the silence at both ends.
        return Trimmed(Listen(from, static_cast<double>(MixedFrames() - from) / Rate + 0.05));
    }

    /// Half a second of the music once it has faded in.
    std::vector<float> Music(MusicType type) {
        SoundManager::PlayMusic(type);
        Frame();
        // Skips 450 ms from now for the fade in, then measures the half second after it.
        return Listen(MixedFrames() + Rate * 9 / 20, 0.5);
    }
};

}  // namespace

TEST_F(SoundMix, TheFallSoundIsMostlyAboveThreeHundredHertzAndKeepsItsPunch) {
    ReadyManager();
    const std::vector<float> fall = Effect(SoundType::Wall);
    ASSERT_GT(fall.size(), static_cast<std::size_t>(Rate / 10));
    const double above = Testing::EnergyShareAbove(fall, Rate, 300.0);
    // The share is one of energy while Decibels takes an amplitude, hence the root: a share of 0.5
    // becomes 0.707, which prints as about -3 dB.
    EXPECT_GE(above, 0.5) << "heard on a phone speaker; energy above 300 Hz: " << Decibels(std::sqrt(above)) << " dB";
    // Punch: loud at once, and short.
    const std::vector<float> attack(fall.begin(), fall.begin() + Rate / 50);
    EXPECT_GE(Peak(attack), 0.9f * Peak(fall)) << "at its loudest within 20 ms";
    EXPECT_GE(Peak(fall), 0.35f);
    const std::vector<float> head(fall.begin(), fall.begin() + Rate / 8);
    // The squared RMS times the sample count is the sum of squares again, so this compares
    // energies: the head must hold at least 80 % of the whole.
    EXPECT_GE(Rms(head) * Rms(head) * static_cast<double>(head.size()),
              0.8 * Rms(fall) * Rms(fall) * static_cast<double>(fall.size()))
        << "most of it in its first 125 ms";
}

TEST_F(SoundMix, TheLoseSoundIsAsStrongAsTheWinSound) {
    ReadyManager();
    const std::vector<float> win = Effect(SoundType::Ring);
    const std::vector<float> lose = Effect(SoundType::TickTock);
    EXPECT_GE(Decibels(Rms(lose)), Decibels(Rms(win)) - 0.5) << "RMS";
    EXPECT_GE(Decibels(Peak(lose)), Decibels(Peak(win)) - 0.5) << "peak";
    EXPECT_GE(lose.size(), win.size() / 2) << "it lasts like the win, not two ticks";
}

TEST_F(SoundMix, ThirtyFallsInOneFrameOverTheMusicStayUnderMinusOneDbfs) {
    ReadyManager();
    SoundManager::PlayMusic(MusicType::Play);
    Frame();
    // Noted before the effects start, so the first buffer holding all thirty is measured too.
    const std::size_t from = MixedFrames();
    for (int i = 0; i < 30; ++i) SoundManager::PlayOneShot(SoundType::Wall, 1.0f);
    Frame();
    const std::vector<float> mixed = Listen(from, 0.6);
    EXPECT_LE(Decibels(Peak(mixed)), -1.0);
    // -1 dB is an amplitude of about 0.891, so together the two checks want a peak between 0.8 and
    // 0.891.
    EXPECT_GT(Peak(mixed), 0.8f) << "turned down to the ceiling, not below it";
}

TEST_F(SoundMix, MusicPlaysOnTheTitleAndInPlayWellUnderTheEffectsAndNotWithTheSoundOff) {
    ReadyManager();
    const double title = Rms(Music(MusicType::Title));
    const double play = Rms(Music(MusicType::Play));
    EXPECT_GT(Decibels(title), -45.0) << "the title's music is heard";
    EXPECT_GT(Decibels(play), -45.0) << "the play's music is heard";

    SaveDataManager::SetSoundState(false);
    Frame();
    // Exactly zero is expected, not merely quiet: once the 450 ms of fading are skipped, no sample
    // may be left over.
    EXPECT_EQ(Peak(Listen(MixedFrames() + Rate * 9 / 20, 0.2)), 0.0f) << "faded out with the sound setting";
    SaveDataManager::SetSoundState(true);
    // Music calls PlayMusic again, so this shows that music can be started anew, not that it
    // resumes by itself.
    EXPECT_GT(Decibels(Rms(Music(MusicType::Play))), -45.0) << "back with the sound setting";

    // The effects are measured from the same mix, so music still playing would add to their RMS
    // and also keep Trimmed from finding their ends.
    SoundManager::StopMusic();
    Frame();
    Listen(MixedFrames(), 0.45);  // the fade out
    for (std::size_t i = 0; i < SoundTypeCount; ++i) {
        const auto type = static_cast<SoundType>(i);
        const double effect = Rms(Effect(type));
        // 9 dB lower means an RMS of at most about 0.35 of the effect's. The quietest effect
        // therefore sets the limit for both pieces of music.
        EXPECT_LE(Decibels(title), Decibels(effect) - 9.0) << "the title's music under " << SoundTypeNames[i];
        EXPECT_LE(Decibels(play), Decibels(effect) - 9.0) << "the play's music under " << SoundTypeNames[i];
    }
}
