#pragma once
// Finds the file of each SoundType in a sounds folder: the file whose stem is
// the type's name. The folder is read in sorted order, files ending in ".meta"
// are skipped, and every other file that names no sound (or a sound already
// found) is reported, as is every sound without a file.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/services/SoundType.h"

namespace Quorvel::Standard {

struct SoundFiles {
    /// Indexed by SoundType; an empty path for a sound without a file.
    std::array<std::filesystem::path, SoundTypeCount> paths;
    /// What was wrong with the folder, one line each (missing sounds, extra files).
    std::vector<std::string> problems;

    static SoundFiles In(const std::filesystem::path& folder);
};

}  // namespace Quorvel::Standard
