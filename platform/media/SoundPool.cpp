/*
 * Plays clips on a fixed block of mixer channels and names each sound by its channel index plus a
 * generation number. Play picks a channel, raises its generation, sets the volume and starts the
 * clip; the other calls compare the generation first, so a stale id has no effect. Pool indexes
 * start at 0, and firstChannel is added whenever the mixer is called. The mixer alone knows
 * whether a channel is still sounding, so that is asked each time and not stored.
 */
#include "platform/media/SoundPool.h"

#include "platform/media/MixerApi.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/Log.h"

namespace Engine {

using SdlMixer::Api;

namespace {

// Adding 0.5 before the cast rounds to the nearest step: 0.7 gives 89.6 of 128, then 90.1, so 90.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

// Only a reference to the bank is kept, so the bank must outlive the pool.
SoundPool::SoundPool(const SoundBank& bank, int firstChannel, int count)
    : bank(bank), firstChannel(firstChannel), channels(static_cast<std::size_t>(count)) {
    ENGINE_ASSERT(count > 0, "a sound pool needs at least one channel");
}

StreamId SoundPool::Play(SoundClipId clip, float leftVolume, float rightVolume, int loop) {
    Mix_Chunk* chunk = bank.Chunk(clip);
    // An unknown clip returns before a channel is chosen, so it never cuts off a sound that is
    // playing.
    if (!chunk) return {};
    const int index = FreeOrOldestChannel();
    Channel& channel = channels[static_cast<std::size_t>(index)];
    // From here on, ids given out earlier for this channel no longer match, even if the start
    // below fails.
    ++channel.generation;
    channel.startedAt = ++plays;
    channel.clip = clip;
    // The volume is set before the sound starts, so no sample goes out louder.
    ApplyVolume(firstChannel + index, leftVolume, rightVolume);
    if (Api().Mix_PlayChannelTimed(firstChannel + index, chunk, loop, -1) < 0) {
        Log::Warning("Sound clip ", clip, " did not start on mixer channel ", firstChannel + index, ": ", Mix_GetError());
        return {};
    }
    return StreamId{index, channel.generation};
}

void SoundPool::Stop(StreamId stream) {
    if (IsCurrent(stream)) Api().Mix_HaltChannel(firstChannel + stream.channel);
}

bool SoundPool::SetVolume(StreamId stream, float leftVolume, float rightVolume) {
    if (!IsPlaying(stream)) return false;
    ApplyVolume(firstChannel + stream.channel, leftVolume, rightVolume);
    return true;
}

// Both tests are needed: a sound that ends by itself leaves the generation as it was until the
// next Play on that channel.
bool SoundPool::IsPlaying(StreamId stream) const {
    return IsCurrent(stream) && Api().Mix_Playing(firstChannel + stream.channel) != 0;
}

float SoundPool::Volume(StreamId stream) const {
    if (!IsPlaying(stream)) return -1.0f;
    // A volume of -1 only queries the mixer. The answer is in its whole steps, so a stream set to
    // 0.7 reports 90/128, about 0.703.
    return static_cast<float>(Api().Mix_Volume(firstChannel + stream.channel, -1)) / MIX_MAX_VOLUME;
}

SoundClipId SoundPool::ClipOf(StreamId stream) const {
    return IsPlaying(stream) ? channels[static_cast<std::size_t>(stream.channel)].clip : NoClip;
}

int SoundPool::PlayingCount() const {
    int playing = 0;
    for (int index = 0; index < StreamCount(); ++index) playing += Api().Mix_Playing(firstChannel + index) != 0 ? 1 : 0;
    return playing;
}

bool SoundPool::IsCurrent(StreamId stream) const {
    return stream.channel >= 0 && stream.channel < StreamCount() &&
           channels[static_cast<std::size_t>(stream.channel)].generation == stream.generation;
}

// The first idle channel wins. If all are busy, the smallest startedAt does: starts of 7, 5 and 9
// give index 1.
int SoundPool::FreeOrOldestChannel() const {
    int oldest = 0;
    for (int index = 0; index < StreamCount(); ++index) {
        if (Api().Mix_Playing(firstChannel + index) == 0) return index;
        if (channels[static_cast<std::size_t>(index)].startedAt < channels[static_cast<std::size_t>(oldest)].startedAt)
            oldest = index;
    }
    return oldest;
}

// Splits two side volumes into one channel volume and a pan. Left 0.8 and right 0.4 set the volume
// to 102 of 128 and the pan to 255 and 128. With both sides at 0 the shares stay 255, which avoids
// dividing by zero.
void SoundPool::ApplyVolume(int channel, float leftVolume, float rightVolume) {
    if (rightVolume < 0.0f) rightVolume = leftVolume;
    const float louder = std::max(leftVolume, rightVolume);
    Api().Mix_Volume(channel, MixerVolume(louder));
    // The quieter side is panned down relative to the louder one; equal sides
    // leave the channel without a panning effect.
    const auto share = [louder](float side) {
        return static_cast<Uint8>(louder > 0.0f ? std::clamp(side / louder, 0.0f, 1.0f) * 255.0f + 0.5f : 255.0f);
    };
    if (Api().Mix_SetPanning(channel, share(leftVolume), share(rightVolume)) == 0)
        Log::Warning("Mixer channel ", channel, " kept its balance: ", Mix_GetError());
}

}  // namespace Engine
