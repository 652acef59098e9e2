/*
 * Lists a folder's regular files, matches each stem against the sound and then the music names,
 * and gathers every mismatch as a line of text for the caller to log. A bad folder still gives a
 * usable result with empty paths.
 */
#include "framework/services/SoundFiles.h"

#include <algorithm>
#include <system_error>

namespace Quorvel::Standard {

SoundFiles SoundFiles::In(const std::filesystem::path& folder) {
    SoundFiles found;
    std::vector<std::filesystem::path> listed;
    std::error_code error;
    // The error_code forms end the loop when opening or advancing fails; files listed until then
    // are still used.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file() && it->path().extension() != ".meta") listed.push_back(it->path());
    if (error) found.problems.push_back("the sounds folder " + folder.string() + " did not read: " + error.message());
    // Directory order is unspecified. Sorting fixes which of two files with the same stem wins:
    // X.ogg comes before X.wav.
    std::sort(listed.begin(), listed.end());
    for (const std::filesystem::path& file : listed) {
        const std::string stem = file.stem().string();
        std::filesystem::path* slot = nullptr;
        // A stem that names both a sound and a music goes to the sound.
        if (const std::optional<SoundType> type = SoundTypeFromName(stem))
            slot = &found.paths[static_cast<std::size_t>(*type)];
        else if (const std::optional<MusicType> music = MusicTypeFromName(stem))
            slot = &found.music[static_cast<std::size_t>(*music)];
        if (!slot) {
            found.problems.push_back(file.string() + " names no sound; it is left out");
            continue;
        }
        if (!slot->empty()) {
            found.problems.push_back(file.string() + " is a second file of " + stem + "; " + slot->filename().string() +
                                     " is used");
            continue;
        }
        *slot = file;
    }
    for (std::size_t i = 0; i < SoundTypeCount; ++i)
        if (found.paths[i].empty())
            found.problems.push_back("no file of the sound " + std::string(SoundTypeNames[i]) + " in " + folder.string() +
                                     "; it plays nothing");
    for (std::size_t i = 0; i < MusicTypeCount; ++i)
        if (found.music[i].empty())
            found.problems.push_back("no file of the music " + std::string(MusicTypeNames[i]) + " in " + folder.string() +
                                     "; it plays nothing");
    return found;
}

}  // namespace Quorvel::Standard
