#pragma once
// The SDL_mixer functions this engine calls. By default they are taken from
// SDL_mixer's library when the sound output first opens (dlopen) rather than
// linked into the program: SDL_mixer brings its codecs' libraries with it,
// about seventy, which the dynamic loader would otherwise map and link before
// main runs, and a program that plays no sound never maps them. A build that
// defines SINKHOLE_LINK_MIXER (a static one, the browser's) links SDL_mixer
// instead and takes the linked functions.

#include <SDL_mixer.h>

#include "platform/core/Result.h"

namespace Engine::SdlMixer {

// Each function SDL_mixer gives that the engine uses.
#define SINKHOLE_MIXER_FUNCTIONS(X) \
    X(Mix_AllocateChannels)         \
    X(Mix_CloseAudio)               \
    X(Mix_FadeInChannelTimed)       \
    X(Mix_FadeOutChannel)           \
    X(Mix_FadingChannel)            \
    X(Mix_FreeChunk)                \
    X(Mix_HaltChannel)              \
    X(Mix_LoadWAV_RW)               \
    X(Mix_OpenAudioDevice)          \
    X(Mix_PlayChannelTimed)         \
    X(Mix_Playing)                  \
    X(Mix_QuickLoad_RAW)            \
    X(Mix_QuerySpec)                \
    X(Mix_SetPanning)               \
    X(Mix_SetPostMix)               \
    X(Mix_Volume)

struct MixerApi {
#define SINKHOLE_MIXER_POINTER(name) decltype(&::name) name = nullptr;
    SINKHOLE_MIXER_FUNCTIONS(SINKHOLE_MIXER_POINTER)
#undef SINKHOLE_MIXER_POINTER

    /// Opens the library and takes the functions, once per process (any
    /// thread). The error ("needs SDL_mixer, which cannot be loaded: ...") names the library
    /// or function missing; it is the same on every later call.
    static Result<void> Load();
};

/// The functions; only once Load has succeeded.
const MixerApi& Api();

}  // namespace Engine::SdlMixer
