#pragma once
// The Content-Type a served file is sent with, from its extension.

#include <filesystem>
#include <string>

namespace Serve {

/// The media type of the kinds of file sample content holds (text, JSON, HTML,
/// PNG and JPEG pictures, MP4 clips); "application/octet-stream" for any other.
std::string MediaType(const std::filesystem::path& file);

}  // namespace Serve
