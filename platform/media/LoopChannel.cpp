#include "platform/media/LoopChannel.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace Engine {

LoopChannel::LoopChannel(const SoundBank& bank, int mixerChannel) : bank(bank), mixerChannel(mixerChannel) {
    SetVolume(volume);
}

void LoopChannel::Play() {
    Stop();
    Mix_Chunk* chunk = bank.Chunk(clip);
    if (!chunk) return;
    if (Mix_PlayChannel(mixerChannel, chunk, loop ? -1 : 0) < 0)
        Log::Warning("The looped sound ", clip, " did not start on mixer channel ", mixerChannel, ": ", Mix_GetError());
}

void LoopChannel::Stop() { Mix_HaltChannel(mixerChannel); }

bool LoopChannel::IsPlaying() const { return Mix_Playing(mixerChannel) != 0; }

void LoopChannel::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    Mix_Volume(mixerChannel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace Engine
