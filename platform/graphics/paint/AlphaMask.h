#pragma once
// A grid of coverage values (0..1), one per pixel, rows top first: what the
// painter blurs to make a soft shadow from a shape's silhouette.

#include <vector>

#include "platform/core/Assert.h"

namespace Engine {

class AlphaMask {
public:
    /// A mask of the given size (each at least 0), every value 0.
    AlphaMask(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    /// The value at (x, y), which must lie inside.
    float At(int x, int y) const { return values[Index(x, y)]; }
    void Set(int x, int y, float value) { values[Index(x, y)] = value; }

    /// Blurs the mask with a box of 2 * radius + 1 pixels, across and then down,
    /// `passes` times; three passes come close to a gaussian of deviation
    /// sqrt(radius * (radius + 1)). Values beyond the mask count as 0, so keep
    /// passes * radius pixels of margin around what is blurred.
    void BoxBlur(int radius, int passes = 3);

private:
    std::size_t Index(int x, int y) const {
        ENGINE_ASSERT(x >= 0 && y >= 0 && x < width && y < height, "point outside the mask");
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
    /// One box pass across every row, then one down every column.
    void BlurRows(int radius);
    void BlurColumns(int radius);

    int width;
    int height;
    std::vector<float> values;
};

}  // namespace Engine
