#pragma once
// One mixer channel for a looped sound, as a scene's audio player: set the
// clip and the loop flag, play from the start (replacing what plays), stop,
// volume.

#include "platform/media/SoundBank.h"

namespace Engine {

class LoopChannel {
public:
    LoopChannel(const SoundBank& bank, int mixerChannel);

    void SetClip(SoundClipId value) { clip = value; }
    [[nodiscard]] SoundClipId Clip() const { return clip; }
    /// Repeat until stopped (true) or play once; read by the next Play.
    void SetLoop(bool value) { loop = value; }
    [[nodiscard]] bool Loop() const { return loop; }

    /// Plays the clip from its start; with no clip (or one the bank lacks) it
    /// only stops what played.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;

    /// 0..1, kept across plays; 1 at first.
    void SetVolume(float value);
    [[nodiscard]] float Volume() const { return volume; }

private:
    const SoundBank& bank;
    int mixerChannel;
    SoundClipId clip = NoClip;
    bool loop = false;
    float volume = 1.0f;
};

}  // namespace Engine
