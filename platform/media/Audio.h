#pragma once
// An engine context's sound: its share of the output (AudioDevice), the clips
// it loaded, a pool of PoolStreams streams for short sounds, one channel for
// a looped sound and the music player. Opened on first use through the context and closed with
// it; reached through the context, never through a global.

#include <memory>

#include "platform/media/AudioDevice.h"
#include "platform/media/LoopChannel.h"
#include "platform/media/MusicPlayer.h"
#include "platform/media/SoundBank.h"
#include "platform/media/SoundPool.h"

namespace Engine {

class EngineContext;

class Audio {
public:
    /// Streams of the pool for short sounds.
    static constexpr int PoolStreams = 6;
    /// Mixer channels an audio takes: the pool's, the loop's and the music's.
    static constexpr int Channels = PoolStreams + 1 + MusicPlayer::Channels;

    /// `context`'s audio, opened on the first call. nullptr when no output
    /// opens at all (said once per context, with the reason).
    static Audio* For(EngineContext& context);
    /// The active context's audio (opened on first use), or nullptr with no
    /// active context or no output.
    static Audio* Current();

    explicit Audio(std::unique_ptr<AudioDevice> device);
    /// Fades the output out (when it is the last) before the clips go.
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    [[nodiscard]] const AudioDevice& Device() const { return *device; }
    SoundBank& Bank() { return bank; }
    SoundPool& Pool() { return pool; }
    LoopChannel& LoopPlayer() { return loopPlayer; }
    MusicPlayer& Music() { return music; }

private:
    // Declared first so it goes last: the channels halt before the clips go.
    std::unique_ptr<AudioDevice> device;
    SoundBank bank;
    SoundPool pool;
    LoopChannel loopPlayer;
    MusicPlayer music;
};

}  // namespace Engine
