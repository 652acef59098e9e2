#pragma once
// Sound through SDL's disk driver: everything the mixer mixes is written to a
// temporary file, which the test reads back once the output is closed. Each
// fixture opens the output afresh on a file of its own, with a test tone
// rendered by the synthesizer and loaded into the bank.

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/media/Audio.h"
#include "platform/media/synth/SoundRecipe.h"
#include "platform/media/synth/SynthRenderer.h"
#include "platform/media/synth/WavFile.h"

namespace Testing {

/// Samples (both sides) of one mixing buffer.
inline constexpr std::size_t BufferSamples = Engine::AudioDevice::DefaultBufferFrames * 2;

/// A steady tone of `seconds` at `hz`, full scale, as mono samples.
inline std::vector<float> Tone(float seconds, float hz, Engine::Waveform wave = Engine::Waveform::Sine) {
    Engine::SoundRecipe recipe;
    recipe.duration = seconds;
    recipe.gain = 1.0f;
    Engine::SynthVoice voice;
    voice.wave = wave;
    voice.frequency = hz;
    voice.gain = 1.0f;
    voice.envelope = Engine::Envelope{0.001f, 0.0f, 1.0f, seconds, 0.001f};
    recipe.voices.push_back(voice);
    return Engine::RenderRecipe(recipe, Engine::AudioDevice::Frequency);
}

inline void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

class DiskAudioFixture : public ::testing::Test {
protected:
    DiskAudioFixture() {
        static int serial = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("sinkhole-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(folder);
        output = folder / "mixed.raw";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
    ~DiskAudioFixture() override {
        audio.reset();
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove_all(folder);
    }

    void SetUp() override {
        auto device = Engine::AudioDevice::Open(Engine::Audio::Channels);
        ASSERT_TRUE(device) << device.ErrorText();
        ASSERT_EQ(device.Value()->DriverName(), "disk");
        audio = std::make_unique<Engine::Audio>(std::move(device).Value());
        tone = Load("tone.wav", Tone(0.4f, 440.0f));
        blip = Load("blip.wav", Tone(0.05f, 880.0f));
    }

    Engine::SoundClipId Load(const std::string& name, const std::vector<float>& samples) {
        const std::filesystem::path file = folder / name;
        EXPECT_TRUE(Engine::WriteWav(file, samples, Engine::AudioDevice::Frequency));
        auto loaded = audio->Bank().Load(file);
        EXPECT_TRUE(loaded) << loaded.ErrorText();
        return loaded ? loaded.Value() : Engine::NoClip;
    }

    /// Samples (both sides, float) mixed so far.
    std::size_t MixedSamples() const {
        std::error_code error;
        const auto size = std::filesystem::file_size(output, error);
        return error ? 0 : static_cast<std::size_t>(size) / sizeof(float);
    }

    /// Closes the output and reads every sample it mixed (interleaved left, right).
    std::vector<float> CloseAndRead() {
        audio.reset();
        std::ifstream in(output, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    /// The largest magnitude among samples [from, to) of one side (0 left, 1 right, -1 both).
    static float Peak(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX,
                      int side = -1) {
        float peak = 0.0f;
        for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
            if (side < 0 || static_cast<int>(i % 2) == side) peak = std::max(peak, std::abs(samples[i]));
        return peak;
    }

    /// Waits (up to two seconds) until `stream` is over.
    void WaitUntilOver(Engine::StreamId stream) {
        for (int i = 0; i < 200 && audio->Pool().IsPlaying(stream); ++i) Wait(0.01);
    }

    Engine::LogCapture log;
    std::filesystem::path folder;
    std::filesystem::path output;
    std::unique_ptr<Engine::Audio> audio;
    Engine::SoundClipId tone = Engine::NoClip;
    Engine::SoundClipId blip = Engine::NoClip;
};

}  // namespace Testing
