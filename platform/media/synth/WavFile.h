#pragma once
// Writes mono samples (-1..1) as a 16-bit PCM WAV file.

#include <filesystem>
#include <vector>

#include "platform/core/Result.h"

namespace Engine {

/// The error names the file and why it was not written.
Result<void> WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);

}  // namespace Engine
