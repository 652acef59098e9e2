#include "platform/media/AudioDevice.h"

#include <SDL.h>
#include "platform/media/MixerApi.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/media/MixerApi.h"
#include "platform/media/OutputFade.h"
#include "platform/media/PeakLimiter.h"

namespace Engine {

using SdlMixer::Api;

namespace {

// The mixer is process-wide hardware state, so its bookkeeping is too: how
// many holders have it open and the next free channel of the shared mixer.
struct MixerState {
    int holders = 0;
    int nextChannel = 0;
};
MixerState& Mixer() {
    static MixerState state;
    return state;
}

// The output as the mixing callback last saw it: written on SDL's audio
// thread, read anywhere.
struct OutputMeter {
    std::atomic<float> peak{0.0f};
    std::atomic<std::uint64_t> mixedFrames{0};
    std::atomic<int> bufferFrames{0};
    std::atomic<bool> lastBufferSilent{true};
    // steady_clock ticks of the last silence-to-sound change; 0 = none yet.
    std::atomic<std::int64_t> soundStartedAt{0};
    // The output's real layout: the device may have changed what was asked for.
    int channels = AudioDevice::OutputChannels;
    int frequency = AudioDevice::Frequency;
    // The last stages of the mix, set up before the callback is installed.
    std::optional<PeakLimiter> limiter;
    OutputFade fade;

    void Reset() {
        peak = 0.0f;
        mixedFrames = 0;
        bufferFrames = 0;
        lastBufferSilent = true;
        soundStartedAt = 0;
        fade.Reset();
    }
};
OutputMeter& Meter() {
    static OutputMeter meter;
    return meter;
}

// Runs after every mix on SDL's audio thread, over the final float buffer:
// limits it, fades it out when the output is closing, and measures it.
void FinishMix(void*, Uint8* stream, int length) {
    const auto mixedAt = std::chrono::steady_clock::now();
    auto* samples = reinterpret_cast<float*>(stream);
    const int count = length / static_cast<int>(sizeof(float));
    OutputMeter& meter = Meter();
    const int frames = count / meter.channels;
    meter.limiter->Process(samples, frames);
    meter.fade.Process(samples, frames, meter.channels);
    int firstSound = -1;
    float loudest = 0.0f;
    for (int index = 0; index < count; ++index) {
        const float level = std::abs(samples[index]);
        if (level != 0.0f && firstSound < 0) firstSound = index;
        loudest = std::max(loudest, level);
    }
    if (firstSound >= 0 && meter.lastBufferSilent.load(std::memory_order_relaxed)) {
        const auto offset = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(
            static_cast<double>(firstSound / meter.channels) / meter.frequency));
        meter.soundStartedAt.store((mixedAt + offset).time_since_epoch().count(), std::memory_order_release);
    }
    meter.lastBufferSilent.store(firstSound < 0, std::memory_order_relaxed);
    meter.peak.store(loudest, std::memory_order_relaxed);
    meter.mixedFrames.fetch_add(static_cast<std::uint64_t>(frames), std::memory_order_relaxed);
    meter.bufferFrames.store(frames, std::memory_order_relaxed);
}

bool OnDummyDriver() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver && std::string_view(driver) == "dummy";
}

bool OpenMixer() {
    const int bufferFrames = OnDummyDriver() ? AudioDevice::DummyBufferFrames : AudioDevice::DefaultBufferFrames;
    // Mixed in float, so sounds that add up past full scale are not clipped
    // before the limiter turns them down; the device's own format is SDL's concern.
    if (Api().Mix_OpenAudioDevice(AudioDevice::Frequency, AUDIO_F32SYS, AudioDevice::OutputChannels, bufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0)
        return false;
    OutputMeter& meter = Meter();
    meter.Reset();
    Uint16 format = 0;
    if (Api().Mix_QuerySpec(&meter.frequency, &format, &meter.channels) == 0 || meter.channels <= 0 || meter.frequency <= 0) {
        meter.channels = AudioDevice::OutputChannels;
        meter.frequency = AudioDevice::Frequency;
    }
    meter.limiter.emplace(meter.channels, meter.frequency, AudioDevice::Ceiling);
    // Set before the callback is installed, so the audio thread reads them settled.
    Api().Mix_SetPostMix(FinishMix, nullptr);
    return true;
}

/// Whether a real output may open: a driver chosen in the environment, a
/// sound server's socket or a sound card. Without any, probing ALSA would only
/// print its own complaints on stderr before failing.
std::optional<std::string> WhyNoDevice() {
#ifdef __EMSCRIPTEN__
    return std::nullopt;  // the page's web audio is always there
#endif
    if (const char* chosen = SDL_getenv("SDL_AUDIODRIVER"); chosen && *chosen) return std::nullopt;
    std::error_code error;
    if (const char* runtime = SDL_getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::filesystem::path folder = runtime;
        if (std::filesystem::exists(folder / "pulse" / "native", error) || std::filesystem::exists(folder / "pipewire-0", error))
            return std::nullopt;
    }
    for (std::filesystem::directory_iterator it("/dev/snd", error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with("pcm")) return std::nullopt;
    return "no sound server and no sound card";
}

/// Starts SDL's audio and the mixer, falling back to the dummy driver.
Result<void> StartOutput() {
    std::string reason;
    if (const std::optional<std::string> none = WhyNoDevice()) {
        reason = *none;
    } else {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer()) return {};
        reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Overriding, so it wins over an SDL_AUDIODRIVER of the environment, and
    // reset at once, so a later opening tries the real device again.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool dummyOpened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (dummyOpened) {
        Log::Info("No audio device (", reason, "): sound plays on SDL's dummy driver, unheard");
        return {};
    }
    const std::string dummyReason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return Error{"the audio output did not open (" + reason + "), nor SDL's dummy driver (" + dummyReason + ")"};
}

}  // namespace

Result<std::unique_ptr<AudioDevice>> AudioDevice::Open(int channelCount) {
    ENGINE_ASSERT(channelCount > 0, "an audio holder takes at least one channel");
    MixerState& mixer = Mixer();
    if (mixer.holders == 0) {
        if (Result<void> library = SdlMixer::MixerApi::Load(); !library)
            return Error{"the audio output did not open: " + library.ErrorText()};
        if (Result<void> started = StartOutput(); !started) return Error{started.ErrorText()};
        mixer.nextChannel = 0;
    }
    ++mixer.holders;
    const int first = mixer.nextChannel;
    mixer.nextChannel += channelCount;
    Api().Mix_AllocateChannels(mixer.nextChannel);
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::unique_ptr<AudioDevice>(new AudioDevice(first, channelCount, driver ? driver : "unknown"));
}

AudioDevice::AudioDevice(int firstChannel, int channelCount, std::string driverName)
    : firstChannel(firstChannel), channelCount(channelCount), driverName(std::move(driverName)) {}

void AudioDevice::FadeOut() {
    if (Mixer().holders != 1) return;
    OutputMeter& meter = Meter();
    // Nothing playing and nothing in the last buffer: there is nothing to cut.
    if (meter.fade.Done() || (Api().Mix_Playing(-1) == 0 && meter.lastBufferSilent.load(std::memory_order_relaxed))) return;
    // SDL's dummy driver plays nothing anyone hears: no click to soften, so
    // closing it does not wait for a fade.
    if (OnDummyDriver()) return;
    meter.fade.Start(static_cast<int>(FadeOutSeconds * static_cast<float>(meter.frequency)));
    // The fade runs on the audio thread; a few buffers are enough unless the
    // output has stopped asking for sound, which the time limit covers.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (!meter.fade.Done() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (!meter.fade.Done()) Log::Warning("The sound output did not fade out before closing (its driver stopped mixing)");
}

AudioDevice::~AudioDevice() {
    FadeOut();
    for (int channel = firstChannel; channel < firstChannel + channelCount; ++channel) Api().Mix_HaltChannel(channel);
    MixerState& mixer = Mixer();
    if (--mixer.holders > 0) return;
    Api().Mix_SetPostMix(nullptr, nullptr);
    Api().Mix_CloseAudio();
    Meter().Reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer.nextChannel = 0;
}

AudioDevice::OutputReading AudioDevice::LastOutput() {
    const OutputMeter& meter = Meter();
    OutputReading reading;
    reading.peak = meter.peak.load(std::memory_order_relaxed);
    reading.mixedFrames = meter.mixedFrames.load(std::memory_order_relaxed);
    reading.bufferFrames = meter.bufferFrames.load(std::memory_order_relaxed);
    if (const std::int64_t started = meter.soundStartedAt.load(std::memory_order_acquire); started != 0)
        reading.soundStartedAt = std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(started));
    return reading;
}

}  // namespace Engine
