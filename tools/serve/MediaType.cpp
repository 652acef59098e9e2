/*
 * Looks a file's extension up in a small fixed table, ignoring case, without opening the file.
 */
#include "tools/serve/MediaType.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/core/AsciiText.h"

namespace Serve {

std::string MediaType(const std::filesystem::path& file) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> types{{
        {".txt", "text/plain"},
        {".json", "application/json"},
        {".html", "text/html"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".mp4", "video/mp4"},
    }};
    // Keeps the leading dot, as the table does; a name without an extension gives "", which
    // matches no entry.
    const std::string extension = file.extension().string();
    for (const auto& [suffix, type] : types) {
        // Equal sizes make the prefix test a whole match: ".jsonl" starts with ".json" but is
        // refused.
        if (extension.size() == suffix.size() && Engine::StartsWithIgnoringCase(extension, suffix)) return std::string(type);
    }
    return "application/octet-stream";
}

}  // namespace Serve
