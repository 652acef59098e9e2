#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/media/Audio.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/synth/WavFile.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/platform/media/DiskAudioFixture.h"

using namespace Engine;

namespace {

/// An audio on SDL's dummy driver, which nobody hears.
class UnheardAudio : public ::testing::Test {
protected:
    UnheardAudio() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto device = AudioDevice::Open(Audio::Channels);
        ::unsetenv("SDL_AUDIODRIVER");
        if (!device) {
            ADD_FAILURE() << device.ErrorText();
            return;
        }
        audio = std::make_unique<Audio>(std::move(device).Value());
    }

    /// A loud tone of `seconds` written at `rate` Hz, loaded into the bank.
    SoundClipId ToneAt(int rate, float seconds) {
        const std::filesystem::path file = folder.Path() / ("tone-" + std::to_string(rate) + ".wav");
        std::vector<float> tone = Testing::Tone(seconds, 440.0f);
        if (rate != AudioDevice::Frequency) tone.resize(tone.size() * static_cast<std::size_t>(rate) / AudioDevice::Frequency);
        EXPECT_TRUE(WriteWav(file, tone, rate));
        auto clip = audio->Bank().Load(file);
        EXPECT_TRUE(clip) << clip.ErrorText();
        return clip ? clip.Value() : NoClip;
    }

    struct Played {
        std::uint64_t mixedFrames = 0;
        float loudest = 0.0f;
    };
    /// Plays `clip` to its end: the frames the output mixed meanwhile and its loudest buffer.
    Played PlayToTheEnd(SoundClipId clip) {
        Played played;
        const std::uint64_t before = AudioDevice::LastOutput().mixedFrames;
        const StreamId stream = audio->Pool().Play(clip, 1.0f);
        EXPECT_TRUE(stream.Valid());
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (audio->Pool().IsPlaying(stream) && std::chrono::steady_clock::now() < giveUp) {
            played.loudest = std::max(played.loudest, AudioDevice::LastOutput().peak);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(audio->Pool().IsPlaying(stream)) << "the sound never ended";
        played.mixedFrames = AudioDevice::LastOutput().mixedFrames - before;
        return played;
    }

    TempFolder folder;
    std::unique_ptr<Audio> audio;
};

}  // namespace

// A clip of a file at the output's rate is a silent stand-in that plays as long as its sound.
TEST_F(UnheardAudio, AClipPlaysAsLongAsItsSoundInSilence) {
    ASSERT_TRUE(audio);
    constexpr float Seconds = 0.3f;
    const Played played = PlayToTheEnd(ToneAt(AudioDevice::Frequency, Seconds));
    EXPECT_GE(played.mixedFrames, static_cast<std::uint64_t>(Seconds * AudioDevice::Frequency) - AudioDevice::DummyBufferFrames);
    EXPECT_EQ(played.loudest, 0.0f) << "an unheard clip holds no samples";
}

// A file the stand-in cannot be measured from (another rate) is decoded as for a heard output.
TEST_F(UnheardAudio, AFileAtAnotherRateIsDecoded) {
    ASSERT_TRUE(audio);
    const Played played = PlayToTheEnd(ToneAt(AudioDevice::Frequency / 2, 0.3f));
    EXPECT_GT(played.loudest, 0.2f);
}
