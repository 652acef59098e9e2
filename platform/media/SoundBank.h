#pragma once
// The sound files an engine context has loaded, decoded once into the mixer's
// format (for an output nobody hears, silent stand-ins) and kept until the bank goes; loading a file again gives the clip it
// already has. A clip id is an index into the bank.

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Result.h"

struct Mix_Chunk;

namespace Engine {

/// A loaded sound; NoClip refers to none.
using SoundClipId = int;
inline constexpr SoundClipId NoClip = -1;

class SoundBank {
public:
    /// With `heard` false (an output nobody hears) the clips are silent
    /// stand-ins as long as their sounds (SilentClip) where the file allows.
    explicit SoundBank(bool heard = true);
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    /// Loads a WAV file; the error names the file and what is wrong with it.
    /// Needs an open AudioDevice (the mixer converts to its format).
    Result<SoundClipId> Load(const std::filesystem::path& file);

    /// The clip's samples, or nullptr for an id the bank does not hold.
    [[nodiscard]] Mix_Chunk* Chunk(SoundClipId clip) const;
    [[nodiscard]] int Count() const { return static_cast<int>(chunks.size()); }

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::vector<std::unique_ptr<Mix_Chunk, FreeChunk>> chunks;
    std::map<std::filesystem::path, SoundClipId> loaded;
    bool heard;
};

}  // namespace Engine
