#include "platform/graphics/paint/AlphaMask.h"

#include <algorithm>

namespace Engine {
namespace {

// A running sum keeps rounding error of values that have left its window;
// below this a value is taken as nothing.
constexpr float Residue = 1e-6f;

float Cleaned(float value) { return value > Residue ? value : 0.0f; }

}  // namespace

AlphaMask::AlphaMask(int maskWidth, int maskHeight)
    : width(std::max(0, maskWidth)),
      height(std::max(0, maskHeight)),
      values(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0.0f) {}

void AlphaMask::BoxBlur(int radius, int passes) {
    ENGINE_ASSERT(radius >= 0 && passes >= 0, "a blur's radius and passes are at least 0");
    if (radius <= 0 || width == 0 || height == 0) return;
    for (int pass = 0; pass < passes; ++pass) {
        BlurRows(radius);
        BlurColumns(radius);
    }
}

void AlphaMask::BlurRows(int radius) {
    // A running sum over the window [x - radius, x + radius]: each step adds
    // the value entering on the right and drops the one leaving on the left.
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    std::vector<float> line(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        float* row = values.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        std::copy(row, row + width, line.begin());
        float sum = 0.0f;
        for (int x = 0; x < std::min(radius, width); ++x) sum += line[static_cast<std::size_t>(x)];
        for (int x = 0; x < width; ++x) {
            if (x + radius < width) sum += line[static_cast<std::size_t>(x + radius)];
            if (x - radius - 1 >= 0) sum -= line[static_cast<std::size_t>(x - radius - 1)];
            row[x] = Cleaned(sum * scale);
        }
    }
}

void AlphaMask::BlurColumns(int radius) {
    // The same down the columns, all columns at once, row by row: one running
    // sum per column, which keeps the reads along the rows.
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    const std::vector<float> source = values;
    std::vector<float> sums(static_cast<std::size_t>(width), 0.0f);
    const auto row = [&](const std::vector<float>& of, int y) { return of.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width); };
    for (int y = 0; y < std::min(radius, height); ++y) {
        const float* entering = row(source, y);
        for (int x = 0; x < width; ++x) sums[static_cast<std::size_t>(x)] += entering[x];
    }
    for (int y = 0; y < height; ++y) {
        if (y + radius < height) {
            const float* entering = row(source, y + radius);
            for (int x = 0; x < width; ++x) sums[static_cast<std::size_t>(x)] += entering[x];
        }
        if (y - radius - 1 >= 0) {
            const float* leaving = row(source, y - radius - 1);
            for (int x = 0; x < width; ++x) sums[static_cast<std::size_t>(x)] -= leaving[x];
        }
        float* out = values.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) out[x] = Cleaned(sums[static_cast<std::size_t>(x)] * scale);
    }
}

}  // namespace Engine
