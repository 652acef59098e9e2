/*
 * Holds a picture's pixels in memory, bottom row first, and fills them from encoded files, blocks
 * of pixels or a painting run on first use. LoadFile reads bytes and hands them to Decode, while
 * LoadImage replaces the picture of an existing texture. Both decoders pass stb_image's top-first
 * rows to WriteBlockTopDown, which turns them over. Methods that touch existing pixels call
 * Realise first, since a painted texture has none until then. Writing and growing raise version.
 */
#include "platform/graphics/Texture.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/core/Assert.h"
#include "platform/files/Files.h"

// stb_image stays private to this file (static functions), so another module
// that also compiles it cannot clash with it at link time.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace Engine {

// pixels is sized from the clamped members, so width, height and format must be initialised before
// it. Its bytes start at zero.
Texture::Texture(std::string textureName, int textureWidth, int textureHeight, TextureFormat textureFormat)
    : name(std::move(textureName)),
      width(std::max(0, textureWidth)),
      height(std::max(0, textureHeight)),
      format(textureFormat),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(BytesPerPixel())) {}

// Only the size is known at this point; pixels stays empty until Realise runs the painting.
Texture::Texture(std::string textureName, int textureWidth, int textureHeight, Painting texturePainting)
    : name(std::move(textureName)),
      width(std::max(0, textureWidth)),
      height(std::max(0, textureHeight)),
      format(TextureFormat::Rgba8),
      painting(std::move(texturePainting)) {}

void Texture::Realise() const {
    if (!painting) return;
    // The painting is taken out and cleared before it runs, so it runs at most once and a nested
    // call to Realise returns at once. The explicit nullptr is needed because a moved-from
    // callable need not be empty.
    const Painting paint = std::move(painting);
    painting = nullptr;
    pixels = paint();
    ENGINE_ASSERT(pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u,
                  "the painting of texture '" + name + "' made a picture of another size");
    // Keeps the size that the offset arithmetic elsewhere relies on, cutting or zero-filling a
    // picture of another size.
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
}

Result<std::shared_ptr<Texture>> Texture::Decode(std::span<const std::uint8_t> encoded, std::string name) {
    // stb_image takes the length as an int, so a larger size must be refused before the cast.
    if (encoded.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return Error{"picture '" + name + "' is too large to decode"};
    }
    int w = 0;
    int h = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels only reports the file's own
    // count and is not used.
    stbi_uc* decoded = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h, &channels, 4);
    if (!decoded) return Error{"cannot decode picture '" + name + "': " + stbi_failure_reason()};
    auto texture = std::make_shared<Texture>(std::move(name), w, h, TextureFormat::Rgba8);
    texture->WriteBlockTopDown(0, 0, w, h, decoded, w * 4);
    stbi_image_free(decoded);
    return texture;
}

Result<void> Texture::LoadImage(std::span<const std::uint8_t> encoded, int maxSide) {
    if (encoded.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return Error{"the picture is too large to decode"};
    }
    const int size = static_cast<int>(encoded.size());
    int w = 0;
    int h = 0;
    int channels = 0;
    // Reads just the picture's header, so one with a side over maxSide is refused before memory
    // for its pixels is taken.
    if (!stbi_info_from_memory(encoded.data(), size, &w, &h, &channels)) {
        return Error{std::string("the picture cannot be read: ") + stbi_failure_reason()};
    }
    if (w > maxSide || h > maxSide) {
        return Error{"the picture is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
                     std::to_string(maxSide) + " x " + std::to_string(maxSide)};
    }
    stbi_uc* decoded = stbi_load_from_memory(encoded.data(), size, &w, &h, &channels, 4);
    if (!decoded) return Error{std::string("the picture cannot be decoded: ") + stbi_failure_reason()};
    // Nothing in the texture changes before this point, so a failed load keeps the old picture. A
    // pending painting must go first, or Realise inside WriteBlockTopDown would run it against the
    // new size.
    painting = nullptr;
    width = w;
    height = h;
    format = TextureFormat::Rgba8;
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u, 0);
    WriteBlockTopDown(0, 0, w, h, decoded, w * 4);
    stbi_image_free(decoded);
    return {};
}

Result<std::shared_ptr<Texture>> Texture::LoadFile(const std::filesystem::path& file) {
    Result<std::vector<std::uint8_t>> bytes = Files::ReadBytes(file);
    if (!bytes) return Error{bytes.ErrorText()};
    Result<std::shared_ptr<Texture>> texture = Decode(bytes.Value(), file.stem().string());
    if (!texture) return Error{file.string() + ": " + texture.ErrorText()};
    return texture;
}

std::span<const std::uint8_t> Texture::Pixel(int x, int y) const {
    ENGINE_ASSERT(x >= 0 && y >= 0 && x < width && y < height, "pixel outside texture '" + name + "'");
    Realise();
    const std::size_t bpp = static_cast<std::size_t>(BytesPerPixel());
    // Rows lie one after another from the bottom: in an RGBA texture 4 wide, pixel (1, 2) starts
    // at byte (2 * 4 + 1) * 4 = 36. The returned span points into pixels and ends its life when
    // they are replaced or grown.
    const std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * bpp;
    return std::span<const std::uint8_t>(pixels).subspan(offset, bpp);
}

void Texture::WriteBlockTopDown(int x, int y, int blockWidth, int blockHeight, const std::uint8_t* source, int sourceStride) {
    ENGINE_ASSERT(x >= 0 && y >= 0 && blockWidth >= 0 && blockHeight >= 0 && x + blockWidth <= width && y + blockHeight <= height,
                  "block outside texture '" + name + "'");
    // Has to run before the copy: a painting run later would replace the whole picture, this block
    // included.
    Realise();
    const std::size_t bpp = static_cast<std::size_t>(BytesPerPixel());
    const std::size_t rowBytes = static_cast<std::size_t>(blockWidth) * bpp;
    for (int row = 0; row < blockHeight; ++row) {
        // Source row 0 is the top one; it lands on the block's highest row.
        const int targetRow = y + blockHeight - 1 - row;
        // With y 10 and blockHeight 3, source rows 0, 1 and 2 go to rows 12, 11 and 10.
        std::uint8_t* target = pixels.data() + (static_cast<std::size_t>(targetRow) * static_cast<std::size_t>(width) +
                                                static_cast<std::size_t>(x)) * bpp;
        // sourceStride is in bytes and may exceed rowBytes, which lets the source be part of a
        // wider picture.
        std::memcpy(target, source + static_cast<std::ptrdiff_t>(row) * sourceStride, rowBytes);
    }
    ++version;
}

void Texture::Grow(int newWidth, int newHeight) {
    ENGINE_ASSERT(newWidth >= width && newHeight >= height, "a texture only grows");
    // The painting must run while width and height still hold the size it was made for.
    Realise();
    const std::size_t bpp = static_cast<std::size_t>(BytesPerPixel());
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight) * bpp);
    // A wider texture moves the start of each row, so rows are copied singly: growing RGBA from 2
    // to 4 wide moves row 1 from byte 8 to byte 16. Each pixel keeps its coordinates, and the new
    // area is zero.
    for (int row = 0; row < height; ++row) {
        std::memcpy(grown.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(newWidth) * bpp,
                    pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * bpp,
                    static_cast<std::size_t>(width) * bpp);
    }
    pixels = std::move(grown);
    width = newWidth;
    height = newHeight;
    ++version;
}

}  // namespace Engine
