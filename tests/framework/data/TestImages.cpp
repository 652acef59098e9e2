/*
 * Encodes single-colour pictures in memory. Filled makes an RGBA buffer, and stb_image_write
 * passes the encoded bytes to Append, which collects them in a string. ExifBytes encodes nothing
 * itself but replaces the header segment of a JfifBytes result.
 */
#include "tests/framework/data/TestImages.h"

#include <cstdint>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace Testing {
namespace {

// May be called several times for one picture, so it appends to the string behind context.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

std::vector<std::uint8_t> Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = 255;
    }
    return pixels;
}

}  // namespace

std::string PngBytes(int width, int height) {
    std::string out;
    const std::vector<std::uint8_t> pixels = Filled(width, height, 255, 0, 0);
    // The last argument is the row stride in bytes, four per pixel.
    stbi_write_png_to_func(Append, &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

std::string JfifBytes(int width, int height) {
    std::string out;
    const std::vector<std::uint8_t> pixels = Filled(width, height, 0, 255, 0);
    stbi_write_jpg_to_func(Append, &out, width, height, 4, pixels.data(), 90);
    return out;
}

std::string ExifBytes(int width, int height) {
    const std::string jfif = JfifBytes(width, height);
    // SOI (2 bytes), then APP0: FF E0 and a big-endian length that counts itself.
    const std::size_t app0Length = (static_cast<unsigned char>(jfif[4]) << 8) | static_cast<unsigned char>(jfif[5]);
    // The explicit size keeps the zero bytes. The segment length 8 is its own 2 bytes plus the 6
    // of "Exif" and two zeros. The literal is split because the E would otherwise join the \x08
    // escape.
    static const std::string exif("\xFF\xE1\x00\x08" "Exif\x00\x00", 10);
    // Skips SOI, the APP0 marker and the segment; with a length of 16, copying resumes at byte 20.
    return jfif.substr(0, 2) + exif + jfif.substr(4 + app0Length);
}

}  // namespace Testing
