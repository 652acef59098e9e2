#pragma once
// A pool of streams for short sounds on a block of mixer channels, as a
// phone's low-latency sound pool offers: play a loaded clip at a volume per
// side, stop it, change its volume. When every channel is busy the oldest
// sound gives its channel up. Streams are named by generation ids (StreamId).

#include <cstdint>
#include <vector>

#include "platform/media/SoundBank.h"
#include "platform/media/StreamId.h"

namespace Engine {

class SoundPool {
public:
    /// Plays clips of `bank` on mixer channels firstChannel .. firstChannel + count - 1.
    SoundPool(const SoundBank& bank, int firstChannel, int count);

    /// Starts `clip` at `leftVolume` and `rightVolume` (0..1; a negative right
    /// volume is the left one), repeated `loop` more times (-1: until stopped).
    /// An id the bank does not hold plays nothing and gives an invalid id.
    StreamId Play(SoundClipId clip, float leftVolume, float rightVolume = -1.0f, int loop = 0);
    /// Stops the stream if it is still the sound on its channel.
    void Stop(StreamId stream);
    /// Sets the stream's volume per side (as Play); false when the stream is over.
    bool SetVolume(StreamId stream, float leftVolume, float rightVolume = -1.0f);

    /// True while the stream's sound is still playing on its channel.
    [[nodiscard]] bool IsPlaying(StreamId stream) const;
    /// The louder side's volume of a current stream, or -1 when it is over.
    [[nodiscard]] float Volume(StreamId stream) const;
    /// The clip a current stream plays, or NoClip when it is over.
    [[nodiscard]] SoundClipId ClipOf(StreamId stream) const;
    /// Streams whose sound is playing now.
    [[nodiscard]] int PlayingCount() const;
    [[nodiscard]] int StreamCount() const { return static_cast<int>(channels.size()); }

private:
    struct Channel {
        std::uint32_t generation = 0;
        /// When its sound started, counted in plays: the smallest is the oldest.
        std::uint64_t startedAt = 0;
        SoundClipId clip = NoClip;
    };

    [[nodiscard]] bool IsCurrent(StreamId stream) const;
    [[nodiscard]] int FreeOrOldestChannel() const;
    void ApplyVolume(int channel, float leftVolume, float rightVolume);

    const SoundBank& bank;
    int firstChannel;
    std::vector<Channel> channels;
    std::uint64_t plays = 0;
};

}  // namespace Engine
