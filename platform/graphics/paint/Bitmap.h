#pragma once
// A picture being painted: RGBA, 8 bits per channel, straight (not
// premultiplied) alpha, every pixel transparent at first. Rows are stored top
// row first and painting coordinates run right and down, as in picture files:
// pixel (x, y) covers [x, x + 1) x [y, y + 1), its centre at (x + 0.5, y + 0.5).
// BottomRowFirst turns the rows the other way round for a texture, whose first
// row is the bottom one.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Color32.h"

namespace Engine {

class Bitmap {
public:
    /// A transparent picture of the given size (each at least 0).
    Bitmap(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    /// The pixel at (x, y), which must lie inside.
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 colour);
    /// Lays `colour`, its opacity scaled by `coverage` (0..1), over the pixel at
    /// (x, y), which must lie inside.
    void Blend(int x, int y, const Color& colour, float coverage) {
        const float alpha = colour.a * coverage;
        if (alpha <= 0.0f) return;
        std::uint8_t* p = bytes.data() + Offset(x, y);
        // An opaque colour or a clear pixel below needs no blending.
        if (alpha >= 1.0f || p[3] == 0) {
            Store(p, {colour.r, colour.g, colour.b, alpha});
        } else {
            BlendOver(p, {colour.r, colour.g, colour.b, alpha});
        }
    }

    /// Gives every fully transparent pixel next to a visible one the average
    /// colour of its visible neighbours, keeping it transparent. Textures are
    /// sampled bilinearly in straight alpha, so the colour of the clear pixels
    /// around a shape would otherwise bleed into its edge as a dark fringe.
    void BleedEdges();

    /// All pixels, top row first, four bytes each.
    std::span<const std::uint8_t> Bytes() const { return bytes; }
    /// The pixels bottom row first, as a texture holds them (the pixels of a
    /// texture painted when first needed, Texture::Painting).
    [[nodiscard]] std::vector<std::uint8_t> BottomRowFirst() const;

private:
    /// The nearest byte to `channel` (clamped to 0..1) times 255.
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>((channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel)) * 255.0f + 0.5f);
    }
    static void Store(std::uint8_t* pixel, const Color& colour) {
        pixel[0] = ToByte(colour.r);
        pixel[1] = ToByte(colour.g);
        pixel[2] = ToByte(colour.b);
        pixel[3] = ToByte(colour.a);
    }
    /// Source over a pixel that is not clear.
    static void BlendOver(std::uint8_t* pixel, const Color& colour);

    std::size_t Offset(int x, int y) const {
        ENGINE_ASSERT(x >= 0 && y >= 0 && x < width && y < height, "pixel outside the bitmap");
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }

    int width;
    int height;
    std::vector<std::uint8_t> bytes;
};

}  // namespace Engine
