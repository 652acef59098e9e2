/*
 * Fills one process-wide table of mixer function pointers, a single time, and keeps the outcome as
 * text: an empty problem means success, anything else is the error that Load returns. Api hands
 * out the table without checking that outcome.
 */
#include "platform/media/MixerApi.h"

#include <mutex>
#include <string>

#ifndef SINKHOLE_LINK_MIXER
#include <dlfcn.h>
#endif

namespace Engine::SdlMixer {
namespace {

MixerApi api;
std::once_flag once;
std::string problem;

#ifdef SINKHOLE_LINK_MIXER

std::string TakeFunctions() {
#define SINKHOLE_MIXER_TAKE(name) api.name = &::name;
    SINKHOLE_MIXER_FUNCTIONS(SINKHOLE_MIXER_TAKE)
#undef SINKHOLE_MIXER_TAKE
    return "";
}

#else

/// SDL_mixer 2's library, whose name every 2.x release keeps.
constexpr const char* LibraryFile = "libSDL2_mixer-2.0.so.0";

std::string TakeFunctions() {
    // Never closed: the functions are used until the process ends.
    void* library = dlopen(LibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        return "needs SDL_mixer, which cannot be loaded: " + std::string(reason ? reason : LibraryFile);
    }
// Expands once per listed function, so the first name not found returns at once and leaves the
// pointers after it null.
#define SINKHOLE_MIXER_TAKE(name)                                                                                      \
    api.name = reinterpret_cast<decltype(api.name)>(dlsym(library, #name));                                            \
    if (!api.name) return "needs SDL_mixer's function " #name ", missing from " + std::string(LibraryFile);
    SINKHOLE_MIXER_FUNCTIONS(SINKHOLE_MIXER_TAKE)
#undef SINKHOLE_MIXER_TAKE
    return "";
}

#endif

void LoadOnce() { problem = TakeFunctions(); }

}  // namespace

Result<void> MixerApi::Load() {
    // Threads that arrive during the first load wait here, so problem is settled before it is
    // read.
    std::call_once(once, LoadOnce);
    if (!problem.empty()) return Error{problem};
    return {};
}

const MixerApi& Api() { return api; }

}  // namespace Engine::SdlMixer
