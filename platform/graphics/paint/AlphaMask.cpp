#include "platform/graphics/paint/AlphaMask.h"

#include <algorithm>

#include "platform/core/Assert.h"

namespace Engine {

AlphaMask::AlphaMask(int maskWidth, int maskHeight)
    : width(std::max(0, maskWidth)),
      height(std::max(0, maskHeight)),
      values(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0.0f) {}

std::size_t AlphaMask::Index(int x, int y) const {
    ENGINE_ASSERT(x >= 0 && y >= 0 && x < width && y < height, "point outside the mask");
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

void AlphaMask::BoxBlur(int radius, int passes) {
    ENGINE_ASSERT(radius >= 0 && passes >= 0, "a blur's radius and passes are at least 0");
    if (radius <= 0 || width == 0 || height == 0) return;
    std::vector<float> line;
    const auto w = static_cast<std::size_t>(width);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) BlurLine(static_cast<std::size_t>(y) * w, 1, width, radius, line);
        for (int x = 0; x < width; ++x) BlurLine(static_cast<std::size_t>(x), w, height, radius, line);
    }
}

void AlphaMask::BlurLine(std::size_t first, std::size_t stride, int count, int radius, std::vector<float>& line) {
    // A running sum over the window [i - radius, i + radius]: each step adds the
    // value entering on the right and drops the one leaving on the left.
    line.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) line[static_cast<std::size_t>(i)] = values[first + static_cast<std::size_t>(i) * stride];
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    // What the running sum keeps of values that have left the window is
    // rounding error; below this it is taken as nothing.
    constexpr float Residue = 1e-6f;
    float sum = 0.0f;
    for (int i = 0; i < std::min(radius, count); ++i) sum += line[static_cast<std::size_t>(i)];
    for (int i = 0; i < count; ++i) {
        const int entering = i + radius;
        const int leaving = i - radius - 1;
        if (entering < count) sum += line[static_cast<std::size_t>(entering)];
        if (leaving >= 0) sum -= line[static_cast<std::size_t>(leaving)];
        const float value = sum * scale;
        values[first + static_cast<std::size_t>(i) * stride] = value > Residue ? value : 0.0f;
    }
}

}  // namespace Engine
