#pragma once
// One decoded picture of a video: RGBA pixels, top row first, rows packed
// without padding, and the moment it is due on the clip's timeline.

#include <cstdint>
#include <vector>

namespace Engine {

struct VideoFrame {
    /// Width × height × 4 bytes: red, green, blue, alpha; the top row first.
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    /// Seconds from the start of playback. A looping clip's second pass goes
    /// on counting from the end of the first, so times only ever grow.
    double time = 0.0;
    /// Seconds from the clip's start, within the current pass.
    double clipTime = 0.0;
};

}  // namespace Engine
