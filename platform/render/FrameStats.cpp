/*
 * Summarises the recorded frame times on demand; each query reads all samples anew and yields 0
 * when there are none.
 */
#include "platform/render/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {

float FrameStats::Percentile(float percent) const {
    if (samples.empty()) return 0.0f;
    // nth_element reorders its input, so it works on a copy and the samples keep their recorded
    // order.
    std::vector<float> sorted = samples;
    // With 10 samples, 95 percent gives rank 10, index 9; 0 percent gives rank 0, which maps to
    // index 0, the shortest frame.
    const double rank = std::ceil(std::clamp(percent, 0.0f, 100.0f) / 100.0 * static_cast<double>(sorted.size()));
    const std::size_t index = rank < 1.0 ? 0 : static_cast<std::size_t>(rank) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
    return sorted[index];
}

float FrameStats::Max() const { return samples.empty() ? 0.0f : *std::max_element(samples.begin(), samples.end()); }

float FrameStats::Mean() const {
    if (samples.empty()) return 0.0f;
    return std::accumulate(samples.begin(), samples.end(), 0.0f) / static_cast<float>(samples.size());
}

}  // namespace Engine
