/*
 * Encodes RGBA pixels as PNG in memory, then writes the bytes with C file calls and reports the
 * first step that fails. The encoder's buffer belongs to WritePng and is freed on each path after
 * encoding.
 */
#include "platform/graphics/PngFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#define STBIW_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace Engine {

Result<void> WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba) {
    const auto expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // A negative side wraps to a huge number in expected, so the signs are tested as well as the
    // byte count. A 2 x 3 picture needs 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != expected) {
        return Error{"cannot write '" + file.string() + "': " + std::to_string(rgba.size()) + " bytes are not a " +
                     std::to_string(width) + " x " + std::to_string(height) + " RGBA picture"};
    }
    // Encoded in memory and written here, so that a failed write or close is seen.
    int size = 0;
    unsigned char* png = stbi_write_png_to_mem(rgba.data(), width * 4, width, height, 4, &size);
    if (png == nullptr) return Error{"cannot encode the picture for '" + file.string() + "'"};
    std::FILE* out = std::fopen(file.string().c_str(), "wb");
    if (out == nullptr) {
        // Kept before the buffer is freed, because later calls may change errno.
        const int error = errno;
        STBIW_FREE(png);
        return Error{"cannot write the picture file '" + file.string() + "': " + std::strerror(error)};
    }
    const bool written = std::fwrite(png, 1, static_cast<std::size_t>(size), out) == static_cast<std::size_t>(size);
    const int writeError = errno;
    STBIW_FREE(png);
    // fclose writes out what is still buffered, so a full disk may show only here.
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        return Error{"cannot write the picture file '" + file.string() + "': " + std::strerror(written ? errno : writeError)};
    }
    return {};
}

}  // namespace Engine
