/*
 * Checks an RGBA pixel buffer against its dimensions and writes it as a PNG through
 * stb_image_write, reporting failure as an Error.
 */
#include "platform/render/PngFile.h"

#include <string>

#define STBIW_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace Engine {

Result<void> WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba) {
    const auto expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // A 2 x 3 picture needs exactly 24 bytes; stb gets no buffer length, so a shorter span would
    // be read past its end.
    if (width <= 0 || height <= 0 || rgba.size() != expected) {
        return Error{"cannot write '" + file.string() + "': " + std::to_string(rgba.size()) + " bytes are not a " +
                     std::to_string(width) + " x " + std::to_string(height) + " RGBA picture"};
    }
    // The last argument is the row stride in bytes: rows are tightly packed.
    if (stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        return Error{"cannot write the picture file '" + file.string() + "'"};
    }
    return {};
}

}  // namespace Engine
