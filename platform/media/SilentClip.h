#pragma once
// Clips for an output nobody hears (SDL's dummy driver): a clip as long as the
// file's sound would be once decoded, whose samples are silence read from one
// zero-filled mapping the process shares. Its sound plays, loops, fades and
// ends as the decoded clip's would, but the file is read only as far as its
// header, and the samples take no memory: pages of the mapping that are only
// read are the system's one page of zeros.

#include <filesystem>

struct Mix_Chunk;

namespace Engine {

class SilentClip {
public:
    /// The most bytes of samples a silent clip may have (about 47 s of stereo floats).
    static constexpr std::size_t MaxBytes = std::size_t{16} << 20;

    /// A silent clip as long as `file` decodes to at `frequency` Hz and
    /// `channels` float channels, for the mixer to free (Mix_FreeChunk). None
    /// (nullptr) when the file is not 8- or 16-bit PCM WAV at `frequency`, is
    /// longer than MaxBytes, or cannot be read: such files are decoded instead.
    /// Needs the open mixer.
    static Mix_Chunk* For(const std::filesystem::path& file, int frequency, int channels);
};

}  // namespace Engine
