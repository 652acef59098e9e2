#include "platform/media/MusicPlayer.h"

#include "platform/media/MixerApi.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Engine {

using SdlMixer::Api;

namespace {

int MixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

MusicPlayer::MusicPlayer(const SoundBank& bank, int firstChannel)
    : bank(bank), channels{firstChannel, firstChannel + 1} {
    for (int channel : channels) Api().Mix_Volume(channel, MixerVolume(volume));
}

void MusicPlayer::Play(SoundClipId wanted) {
    if (wanted == clip && IsPlaying()) return;
    Stop();
    Mix_Chunk* chunk = bank.Chunk(wanted);
    if (!chunk) return;
    // The other channel, so the old music fades out while the new fades in.
    active = 1 - active;
    // The mixer fades in up to the channel's volume; a channel cut short while
    // fading out keeps a lower one.
    Api().Mix_HaltChannel(Current());
    Api().Mix_Volume(Current(), MixerVolume(volume));
    if (Api().Mix_FadeInChannelTimed(Current(), chunk, -1, FadeMilliseconds, -1) < 0) {
        Log::Warning("The music ", wanted, " did not start on mixer channel ", Current(), ": ", Mix_GetError());
        return;
    }
    clip = wanted;
}

void MusicPlayer::Stop() {
    clip = NoClip;
    if (Api().Mix_Playing(Current()) == 0 || Api().Mix_FadingChannel(Current()) == MIX_FADING_OUT) return;
    // The mixer does not fade out a channel still at volume 0, as one is
    // just after its fade in began: that one is halted, unheard.
    if (Api().Mix_FadeOutChannel(Current(), FadeMilliseconds) == 0) Api().Mix_HaltChannel(Current());
}

bool MusicPlayer::IsPlaying() const {
    return Api().Mix_Playing(Current()) != 0 && Api().Mix_FadingChannel(Current()) != MIX_FADING_OUT;
}

void MusicPlayer::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    if (Api().Mix_FadingChannel(Current()) == MIX_NO_FADING) Api().Mix_Volume(Current(), MixerVolume(volume));
}

}  // namespace Engine
