#pragma once
// Writes pictures as PNG files (screenshots).

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/core/Result.h"

namespace Engine {

/// Writes `width` x `height` RGBA pixels, top row first, to `file`.
Result<void> WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace Engine
