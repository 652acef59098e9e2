#pragma once
// Finds the file of each SoundType and of each MusicType in a sounds folder:
// the file whose stem is the type's name. The folder is read in sorted order,
// files ending in ".meta" are skipped, and every other file that names neither
// (or one already found) is reported, as is every sound or music without a file.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/services/MusicType.h"
#include "framework/services/SoundType.h"

namespace Quorvel::Standard {

struct SoundFiles {
    /// Indexed by SoundType; an empty path for a sound without a file.
    std::array<std::filesystem::path, SoundTypeCount> paths;
    /// Indexed by MusicType; an empty path for a music without a file.
    std::array<std::filesystem::path, MusicTypeCount> music;
    /// What was wrong with the folder, one line each (missing sounds, extra files).
    std::vector<std::string> problems;

    static SoundFiles In(const std::filesystem::path& folder);
};

}  // namespace Quorvel::Standard
