#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/media/AudioDevice.h"

using namespace Engine;

namespace {

/// Whether a library whose file name contains `name` is mapped into this process.
bool Mapped(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(name) != std::string::npos) return true;
    return false;
}

constexpr const char* MixerLibrary = "libSDL2_mixer";

// Taken as the program loads, before any test has opened a sound output.
const bool mixerMappedAtLoad = Mapped(MixerLibrary);

}  // namespace

// SDL_mixer brings some seventy libraries with it: a program that plays no
// sound never maps them, and one that does maps them when its output opens.
TEST(MixerApi, SdlMixerIsMappedOnlyOnceASoundOutputOpens) {
    EXPECT_FALSE(mixerMappedAtLoad) << "SDL_mixer was mapped before any sound output opened";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = AudioDevice::Open(1);
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(device) << device.ErrorText();
    EXPECT_TRUE(Mapped(MixerLibrary));
}
