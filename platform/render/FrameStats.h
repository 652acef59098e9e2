#pragma once
// Frame times collected over a run, summarised as median, high percentiles and maximum.

#include <cstddef>
#include <vector>

namespace Engine {

class FrameStats {
public:
    /// Records one frame of `seconds`.
    void Add(float seconds) { samples.push_back(seconds); }
    std::size_t Count() const { return samples.size(); }
    /// The frame time that `percent` (0..100) of the frames do not exceed
    /// (nearest rank); 0 when nothing was recorded.
    float Percentile(float percent) const;
    float Median() const { return Percentile(50.0f); }
    /// The longest frame; 0 when nothing was recorded.
    float Max() const;
    float Mean() const;

private:
    std::vector<float> samples;
};

}  // namespace Engine
