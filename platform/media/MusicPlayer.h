#pragma once
// The music: one looped clip at a time on a pair of mixer channels, so that a
// change of music crossfades (the old one fades out on one channel while the
// new one fades in on the other) and a stop fades out rather than cutting.

#include <array>

#include "platform/media/SoundBank.h"

namespace Engine {

class MusicPlayer {
public:
    /// Mixer channels the player takes.
    static constexpr int Channels = 2;
    /// Milliseconds of a fade in, out or across.
    static constexpr int FadeMilliseconds = 400;

    /// Plays on mixer channels firstChannel and firstChannel + 1.
    MusicPlayer(const SoundBank& bank, int firstChannel);

    /// Loops `clip` until stopped, fading it in and the music before it out.
    /// The clip already playing plays on; a clip the bank lacks only stops
    /// what played.
    void Play(SoundClipId clip);
    /// Fades the music out.
    void Stop();
    /// True while a clip plays and is not fading out.
    [[nodiscard]] bool IsPlaying() const;
    /// The clip last played, NoClip after a Stop.
    [[nodiscard]] SoundClipId Clip() const { return clip; }

    /// 0..1 for the clips played from now on, and the one playing unless it
    /// is fading (a fade keeps the volume it began with); 1 at first.
    void SetVolume(float value);
    [[nodiscard]] float Volume() const { return volume; }

private:
    [[nodiscard]] int Current() const { return channels[static_cast<std::size_t>(active)]; }

    const SoundBank& bank;
    std::array<int, Channels> channels;
    /// The channel of channels holding the music now.
    int active = 0;
    SoundClipId clip = NoClip;
    float volume = 1.0f;
};

}  // namespace Engine
