/*
 * Drives a single mixer channel: the mixer knows what is playing, while the clip, loop flag and
 * volume are kept here between plays.
 */
#include "platform/media/LoopChannel.h"

#include "platform/media/MixerApi.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Engine {

using SdlMixer::Api;

LoopChannel::LoopChannel(const SoundBank& bank, int mixerChannel) : bank(bank), mixerChannel(mixerChannel) {
    SetVolume(volume);
}

void LoopChannel::Play() {
    Stop();
    Mix_Chunk* chunk = bank.Chunk(clip);
    if (!chunk) return;
    // The mixer counts repeats after the first play, so 0 plays once and -1 repeats forever; the
    // last -1 sets no time limit.
    if (Api().Mix_PlayChannelTimed(mixerChannel, chunk, loop ? -1 : 0, -1) < 0)
        Log::Warning("The looped sound ", clip, " did not start on mixer channel ", mixerChannel, ": ", Mix_GetError());
}

void LoopChannel::Stop() { Api().Mix_HaltChannel(mixerChannel); }

bool LoopChannel::IsPlaying() const { return Api().Mix_Playing(mixerChannel) != 0; }

void LoopChannel::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    // Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6, which gives 90 where plain
    // truncation would give 89.
    Api().Mix_Volume(mixerChannel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace Engine
