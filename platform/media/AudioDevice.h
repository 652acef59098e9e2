#pragma once
// The process's sound output through the mixer. The sound card is one per
// process, so the mixer is opened by the first holder and closed by the last;
// each holder (an engine context's Audio) takes a block of mixer channels of
// its own, so two contexts never play on each other's channels. The blocks of
// holders that have gone are given out again only once the output closes.
//
// With no audio device (CI, servers) the output falls back to SDL's "dummy"
// driver with one notice line and everything plays on, silently. Tests may
// choose SDL's "disk" driver (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE=file) to
// read back what was mixed (interleaved float samples).

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Result.h"

namespace Engine {

class AudioDevice {
public:
    /// Sample frames per mixing buffer: about 12 ms at 44.1 kHz.
    static constexpr int DefaultBufferFrames = 512;
    /// Sample frames per mixing buffer on SDL's dummy driver, about 3 ms. That
    /// driver sleeps a buffer's time per mix and two more as it closes; nobody
    /// hears it, so a short buffer costs nothing, and closing it takes about
    /// 6 ms instead of 35.
    static constexpr int DummyBufferFrames = 128;
    static constexpr int Frequency = 44100;
    /// Interleaved output channels (stereo), mixed as float samples.
    static constexpr int OutputChannels = 2;
    /// The loudest sample the mix lets out, about -1.1 dBFS: sounds that add
    /// up past it are turned down by the output's limiter.
    static constexpr float Ceiling = 0.88f;
    /// Seconds over which the output fades to silence before it closes.
    static constexpr float FadeOutSeconds = 0.02f;

    /// Opens (or joins) the output and takes `channelCount` (> 0) mixer
    /// channels. The error says why not even the dummy driver opened.
    static Result<std::unique_ptr<AudioDevice>> Open(int channelCount);

    /// Halts this holder's channels; the last holder fades the output out
    /// (FadeOut) and closes it.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// For the last holder of the output: fades the whole output to silence
    /// over FadeOutSeconds and waits until the fade has been mixed, so that
    /// closing cuts no sound mid-wave; the output stays silent until it
    /// closes. With other holders the output plays on. Call it before freeing
    /// clips that may be playing (the mixer halts a freed clip at once).
    void FadeOut();

    /// The first mixer channel of this holder's block.
    int FirstChannel() const { return firstChannel; }
    int ChannelCount() const { return channelCount; }
    /// The SDL audio driver in use ("pulseaudio", "alsa", "dummy", "disk", ...).
    const std::string& DriverName() const { return driverName; }

    /// What the mixer produced, measured inside the mixing callback.
    struct OutputReading {
        /// Peak of the last mixed buffer, 0 (silence) to Ceiling.
        float peak = 0.0f;
        /// Sample frames mixed since the output opened.
        std::uint64_t mixedFrames = 0;
        /// Sample frames of the last mixed buffer.
        int bufferFrames = 0;
        /// When the output last went from a silent buffer to sound: the moment
        /// the mixer mixed that buffer, plus the place of its first non-silent
        /// sample in it. Empty until the first sound.
        std::optional<std::chrono::steady_clock::time_point> soundStartedAt;
    };
    /// The output as last mixed; safe from any thread. All zero while closed.
    static OutputReading LastOutput();

private:
    AudioDevice(int firstChannel, int channelCount, std::string driverName);

    int firstChannel;
    int channelCount;
    std::string driverName;
};

}  // namespace Engine
