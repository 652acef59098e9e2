#pragma once
// A fingerprint of a content folder: what a recording names, so that a replay
// against other content (which would play out differently) is refused.

#include <cstdint>
#include <filesystem>

#include "platform/core/Result.h"

namespace App {

/// FNV-1a over every file below `folder`: its path relative to the folder and
/// its bytes, in path order. Fails, naming the file, when one cannot be read.
Engine::Result<std::uint64_t> ContentHash(const std::filesystem::path& folder);

}  // namespace App
