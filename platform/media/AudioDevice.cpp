#include "platform/media/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/core/Assert.h"
#include "platform/core/Log.h"

namespace Engine {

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

bool OpenMixer() {
    return Mix_OpenAudio(AudioDevice::Frequency, MIX_DEFAULT_FORMAT, AudioDevice::OutputChannels,
                         AudioDevice::DefaultBufferFrames) == 0;
}

/// Whether a real output may open: a driver chosen in the environment, a
/// sound server's socket or a sound card. Without any, probing ALSA would only
/// print its own complaints on stderr before failing.
std::optional<std::string> WhyNoDevice() {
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
        if (Result<void> started = StartOutput(); !started) return Error{started.ErrorText()};
        mixer.nextChannel = 0;
    }
    ++mixer.holders;
    const int first = mixer.nextChannel;
    mixer.nextChannel += channelCount;
    Mix_AllocateChannels(mixer.nextChannel);
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::unique_ptr<AudioDevice>(new AudioDevice(first, channelCount, driver ? driver : "unknown"));
}

AudioDevice::AudioDevice(int firstChannel, int channelCount, std::string driverName)
    : firstChannel(firstChannel), channelCount(channelCount), driverName(std::move(driverName)) {}

AudioDevice::~AudioDevice() {
    for (int channel = firstChannel; channel < firstChannel + channelCount; ++channel) Mix_HaltChannel(channel);
    MixerState& mixer = Mixer();
    if (--mixer.holders > 0) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer.nextChannel = 0;
}

}  // namespace Engine
