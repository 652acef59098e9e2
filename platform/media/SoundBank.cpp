/*
 * Loads each sound file once and hands out its index in a growing list as the clip id. Load looks
 * the path up first, then makes a silent or a decoded chunk and records it in both the list and
 * the map; Chunk turns an id back into samples. Chunks are only ever appended, so an id stays good
 * for the bank's life.
 */
#include "platform/media/SoundBank.h"

#include "platform/media/MixerApi.h"
#include "platform/media/SilentClip.h"

namespace Engine {

using SdlMixer::Api;

SoundBank::SoundBank(bool heard) : heard(heard) {}
SoundBank::~SoundBank() = default;

void SoundBank::FreeChunk::operator()(Mix_Chunk* chunk) const { Api().Mix_FreeChunk(chunk); }

Result<SoundClipId> SoundBank::Load(const std::filesystem::path& file) {
    // Normalizing works on the text alone, so "a/./b.wav" and "a/b.wav" share one clip.
    const std::filesystem::path key = file.lexically_normal();
    if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
    Mix_Chunk* chunk = nullptr;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!heard && Api().Mix_QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_F32SYS)
        chunk = SilentClip::For(file, frequency, channels);
    // Also reached when SilentClip declines the file. The final 1 has the mixer close the stream
    // itself, even on failure.
    if (!chunk) chunk = Api().Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!chunk) return Error{"the sound " + file.string() + " did not load: " + Mix_GetError()};
    chunks.emplace_back(chunk);
    const auto clip = static_cast<SoundClipId>(chunks.size() - 1);
    loaded.emplace(key, clip);
    return clip;
}

Mix_Chunk* SoundBank::Chunk(SoundClipId clip) const {
    if (clip < 0 || clip >= Count()) return nullptr;
    return chunks[static_cast<std::size_t>(clip)].get();
}

}  // namespace Engine
