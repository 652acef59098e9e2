#pragma once
// A picture in memory for UI graphics and the renderer: size, pixel format and
// pixels. Rows are stored bottom row first, so texture coordinate (0, 0) is the
// lower-left pixel, as the UI's vertices expect. The renderer uploads a texture
// and uploads it again whenever Version() has changed.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace Engine {

enum class TextureFormat : std::uint8_t {
    Rgba8,   ///< four bytes per pixel: red, green, blue, alpha
    Alpha8,  ///< one byte per pixel: coverage (font atlases)
};

class Texture {
public:
    static constexpr std::string_view AssetKind = "texture";

    /// A texture of the given size with every pixel zero.
    Texture(std::string name, int width, int height, TextureFormat format = TextureFormat::Rgba8);

    /// Makes the pixels of a painted texture: width x height RGBA pixels, bottom row first.
    using Painting = std::function<std::vector<std::uint8_t>()>;
    /// An RGBA texture of the given size whose pixels `painting` makes when
    /// they are first read or changed: a picture painted in code costs neither
    /// the time to paint it nor its memory until something shows it. Its size
    /// is known at once.
    Texture(std::string name, int width, int height, Painting painting);

    /// Decodes an encoded picture (PNG, JPEG, ...) into an RGBA texture.
    static Result<std::shared_ptr<Texture>> Decode(std::span<const std::uint8_t> encoded, std::string name);
    /// Reads and decodes a picture file; the texture is named after the file's stem.
    static Result<std::shared_ptr<Texture>> LoadFile(const std::filesystem::path& file);

    /// Decodes an encoded picture (PNG, JPEG, ...) into this texture, which
    /// takes the picture's size and becomes RGBA. A picture wider or higher
    /// than `maxSide` pixels is refused before it is decoded (so a huge remote
    /// picture never takes its memory), as is one that does not decode; the
    /// texture is then left as it was.
    Result<void> LoadImage(std::span<const std::uint8_t> encoded, int maxSide);

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }
    int BytesPerPixel() const { return format == TextureFormat::Rgba8 ? 4 : 1; }
    /// All pixels, bottom row first, rows packed without padding.
    std::span<const std::uint8_t> Pixels() const {
        Realise();
        return pixels;
    }
    /// The bytes of the pixel at (x, y), (0, 0) being the lower-left pixel.
    std::span<const std::uint8_t> Pixel(int x, int y) const;

    /// Copies `rows` of `rowBytes` each into the block whose lower-left pixel is
    /// (x, y). `source` holds the rows top row first (as decoders and font
    /// rasterisers produce them), `sourceStride` bytes apart. The block must lie inside.
    void WriteBlockTopDown(int x, int y, int blockWidth, int blockHeight, const std::uint8_t* source, int sourceStride);
    /// Grows the texture to the new size; existing pixels keep their positions
    /// counted from the lower-left corner, new ones are zero.
    void Grow(int newWidth, int newHeight);

    /// Grows with every change of size or pixels.
    std::uint64_t Version() const { return version; }

private:
    /// Makes the pixels of a painted texture that has not been painted yet.
    void Realise() const;

    std::string name;
    int width;
    int height;
    TextureFormat format;
    /// Empty until a painted texture is realised.
    mutable std::vector<std::uint8_t> pixels;
    /// The painting still to run; empty once the pixels are there.
    mutable Painting painting;
    std::uint64_t version = 1;
};

}  // namespace Engine
