#include "platform/graphics/paint/Bitmap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Assert.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/paint/SourceOver.h"

namespace Engine {
namespace {

constexpr float ByteScale = 1.0f / 255.0f;

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Bitmap::Bitmap(int pictureWidth, int pictureHeight)
    : width(std::max(0, pictureWidth)),
      height(std::max(0, pictureHeight)),
      bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

std::size_t Bitmap::Offset(int x, int y) const {
    ENGINE_ASSERT(x >= 0 && y >= 0 && x < width && y < height, "pixel outside the bitmap");
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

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

void Bitmap::Blend(int x, int y, const Color& colour, float coverage) {
    const float alpha = colour.a * coverage;
    if (alpha <= 0.0f) return;
    std::uint8_t* p = bytes.data() + Offset(x, y);
    const Color below{p[0] * ByteScale, p[1] * ByteScale, p[2] * ByteScale, p[3] * ByteScale};
    const Color blended = SourceOver({colour.r, colour.g, colour.b, alpha}, below);
    p[0] = ToByte(blended.r);
    p[1] = ToByte(blended.g);
    p[2] = ToByte(blended.b);
    p[3] = ToByte(blended.a);
}

void Bitmap::BleedEdges() {
    // Read from a copy, so that a pixel given a colour in this pass does not pass it on.
    const std::vector<std::uint8_t> source = bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = Offset(x, y);
            if (source[at + 3] != 0) continue;
            int sum[3] = {0, 0, 0};
            int visible = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx) {
                    const std::size_t n = Offset(nx, ny);
                    if (source[n + 3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += source[n + static_cast<std::size_t>(c)];
                    ++visible;
                }
            }
            if (visible == 0) continue;
            for (int c = 0; c < 3; ++c) bytes[at + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum[c] + visible / 2) / visible);
        }
    }
}

std::shared_ptr<Texture> Bitmap::ToTexture(std::string name) const {
    auto texture = std::make_shared<Texture>(std::move(name), width, height);
    if (width > 0 && height > 0) texture->WriteBlockTopDown(0, 0, width, height, bytes.data(), width * 4);
    return texture;
}

}  // namespace Engine
