#pragma once
// A font file mapped read-only into memory. Only the pages a face actually
// reads (its tables and the outlines of glyphs drawn) become resident, and
// they are shared with the page cache, so a face costs no heap copy of its file.

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/core/Result.h"

namespace Engine {

class FontFileMapping {
public:
    /// Maps the whole file; the error names the file and the system's reason.
    static Result<FontFileMapping> Map(const std::filesystem::path& file);

    FontFileMapping() = default;
    FontFileMapping(FontFileMapping&& other) noexcept;
    FontFileMapping& operator=(FontFileMapping&& other) noexcept;
    FontFileMapping(const FontFileMapping&) = delete;
    FontFileMapping& operator=(const FontFileMapping&) = delete;
    ~FontFileMapping();

    std::span<const std::uint8_t> Bytes() const { return {data, size}; }

private:
    FontFileMapping(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    void Unmap();

    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

}  // namespace Engine
