#pragma once
// A running scene with saved data and sound on SDL's dummy driver (the mixer
// plays in real time, unheard) or on its disk driver (the mix is written to a
// file, to be read back), and the shipped sounds of the build. A sound
// manager is placed on request, with its two children, optionally after a
// logo splash.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/services/SaveDataManager.h"
#include "framework/services/SoundManager.h"
#include "framework/ui/LogoScreen.h"
#include "platform/media/Audio.h"
#include "tests/framework/services/ServicesFixture.h"

namespace Testing {

/// Chooses SDL's dummy audio driver before the fixture's context exists.
struct DummyAudioDriver {
    DummyAudioDriver() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~DummyAudioDriver() { ::unsetenv("SDL_AUDIODRIVER"); }
};

/// Chooses SDL's disk driver, mixing into a file of its own, before the
/// fixture's context exists; the file goes after the context (and its output).
struct DiskAudioDriver {
    DiskAudioDriver() {
        static int serial = 0;
        mixFile = std::filesystem::temp_directory_path() /
                  ("sinkhole-mix-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".raw");
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", mixFile.c_str(), 1);
    }
    ~DiskAudioDriver() {
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove(mixFile);
    }
    std::filesystem::path mixFile;
};

template <typename Driver>
class SoundFixtureOn : protected Driver, public ServicesFixture {
protected:
    using SoundManager = Quorvel::Standard::SoundManager;
    using SoundType = Quorvel::Standard::SoundType;

    /// A manager on a fresh object with "OneShotAudio" and "LoopAudio" below it.
    SoundManager& MakeManager() {
        Engine::SceneObject& object = scene.CreateObject("SoundManager");
        scene.CreateObject("OneShotAudio", &object.GetTransform());
        scene.CreateObject("LoopAudio", &object.GetTransform());
        return *object.AddComponent<SoundManager>();
    }
    /// A logo splash up for `showTime` real seconds from its first frame.
    Quorvel::Standard::LogoScreen& MakeSplash(float showTime) {
        Engine::SceneObject& object = scene.CreateObject("Logo");
        auto* splash = object.AddComponent<Quorvel::Standard::LogoScreen>();
        splash->showTime = showTime;
        return *splash;
    }
    /// A manager past its first frame, the logo mute over (no splash).
    SoundManager& ReadyManager() {
        SoundManager& manager = MakeManager();
        Frame();
        return manager;
    }

    Engine::Audio& Audio() { return *Engine::Audio::For(context); }
    bool LoopPlays(const SoundManager& manager, SoundType type) {
        return Audio().LoopPlayer().IsPlaying() && Audio().LoopPlayer().Clip() == manager.FileId(type);
    }
    Engine::SoundClipId LatestOneShot(const SoundManager& manager) {
        return Audio().Pool().ClipOf(manager.OneShotSoundId());
    }
    /// Frames of 1/60 s covering `seconds`.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

using SoundFixture = SoundFixtureOn<DummyAudioDriver>;

}  // namespace Testing
