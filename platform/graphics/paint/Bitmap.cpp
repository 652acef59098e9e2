#include "platform/graphics/paint/Bitmap.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/paint/SourceOver.h"

namespace Engine {
namespace {

constexpr float ByteScale = 1.0f / 255.0f;

}  // namespace

Bitmap::Bitmap(int pictureWidth, int pictureHeight)
    : width(std::max(0, pictureWidth)),
      height(std::max(0, pictureHeight)),
      bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

Color32 Bitmap::At(int x, int y) const {
    const std::uint8_t* p = bytes.data() + Offset(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::Set(int x, int y, Color32 colour) {
    std::uint8_t* p = bytes.data() + Offset(x, y);
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

void Bitmap::BlendOver(std::uint8_t* pixel, const Color& colour) {
    Store(pixel, SourceOver(colour, {pixel[0] * ByteScale, pixel[1] * ByteScale, pixel[2] * ByteScale, pixel[3] * ByteScale}));
}

void Bitmap::BleedEdges() {
    // Which pixels have a visible pixel beside them in their row (or are one):
    // a clear pixel with none of those above, on or below its own row has no
    // visible neighbour, which is most clear pixels, found with three reads.
    const auto w = static_cast<std::size_t>(width);
    std::vector<std::uint8_t> besideVisible(w * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x) {
            if (bytes[(row + x) * 4 + 3] == 0) continue;
            besideVisible[row + x] = 1;
            if (x > 0) besideVisible[row + x - 1] = 1;
            if (x + 1 < w) besideVisible[row + x + 1] = 1;
        }
    }
    // Read from a copy, so that a pixel given a colour in this pass does not pass it on.
    const std::vector<std::uint8_t> source = bytes;
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * w;
        const std::size_t above = y > 0 ? row - w : row;
        const std::size_t below = y + 1 < height ? row + w : row;
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t at = (row + x) * 4;
            if (source[at + 3] != 0 || !(besideVisible[above + x] | besideVisible[row + x] | besideVisible[below + x])) continue;
            const std::size_t left = x > 0 ? x - 1 : x;
            const std::size_t right = x + 1 < w ? x + 1 : x;
            int sum[3] = {0, 0, 0};
            int visible = 0;
            for (std::size_t r = above; r <= below; r += w) {
                for (std::size_t n = (r + left) * 4; n <= (r + right) * 4; n += 4) {
                    if (source[n + 3] == 0) continue;
                    sum[0] += source[n];
                    sum[1] += source[n + 1];
                    sum[2] += source[n + 2];
                    ++visible;
                }
            }
            for (std::size_t c = 0; c < 3; ++c) bytes[at + c] = static_cast<std::uint8_t>((sum[c] + visible / 2) / visible);
        }
    }
}

std::vector<std::uint8_t> Bitmap::BottomRowFirst() const {
    std::vector<std::uint8_t> rows(bytes.size());
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        std::memcpy(rows.data() + static_cast<std::size_t>(height - 1 - row) * rowBytes,
                    bytes.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    }
    return rows;
}

}  // namespace Engine
