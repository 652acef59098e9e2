#pragma once
// The checks a content folder must pass before the game starts on it, the
// same that sinkhole-validate makes: every file loads (a file the game never
// opens too), the game's rules hold, the packed texts the game reads are
// there and sound, and the gallery has its scene and its pages.

#include <cstddef>
#include <filesystem>
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentProblems.h"

namespace App {

struct ContentReport {
    /// The content files (*.json) of the folder.
    std::size_t files = 0;
    /// Each problem once (see Engine::GroupContentProblems); none when the content is sound.
    std::vector<Engine::ContentProblem> problems;
};

/// Checks the folder `folder` in an engine context of its own.
[[nodiscard]] ContentReport CheckContent(const std::filesystem::path& folder);

/// Checks the folder of `library` through it, in the active engine context,
/// which provides `library` and knows the pictures content may name (the
/// game's and the gallery's assets are registered in it). What the library has loaded already is not read
/// again, and what the check loads stays loaded in it.
[[nodiscard]] ContentReport CheckContent(Engine::ContentLibrary& library);


}  // namespace App
