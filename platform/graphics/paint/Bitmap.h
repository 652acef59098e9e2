#pragma once
// A picture being painted: RGBA, 8 bits per channel, straight (not
// premultiplied) alpha, every pixel transparent at first. Rows are stored top
// row first and painting coordinates run right and down, as in picture files:
// pixel (x, y) covers [x, x + 1) x [y, y + 1), its centre at (x + 0.5, y + 0.5).
// Upload turns the rows the other way round for the texture, whose first row
// is the bottom one.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/Color.h"
#include "platform/graphics/Color32.h"

namespace Engine {

class Texture;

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
    void Blend(int x, int y, const Color& colour, float coverage);

    /// Gives every fully transparent pixel next to a visible one the average
    /// colour of its visible neighbours, keeping it transparent. Textures are
    /// sampled bilinearly in straight alpha, so the colour of the clear pixels
    /// around a shape would otherwise bleed into its edge as a dark fringe.
    void BleedEdges();

    /// All pixels, top row first, four bytes each.
    std::span<const std::uint8_t> Bytes() const { return bytes; }
    /// A texture of the picture's size holding its pixels.
    [[nodiscard]] std::shared_ptr<Texture> ToTexture(std::string name) const;

private:
    std::size_t Offset(int x, int y) const;

    int width;
    int height;
    std::vector<std::uint8_t> bytes;
};

}  // namespace Engine
