#pragma once
// The main display as the platform reports it: its native size in pixels and
// its pixel density. Each is 0 when the platform cannot tell.

namespace Engine {

struct DisplayMetrics {
    int width = 0;
    int height = 0;
    /// Pixels per inch.
    float dpi = 0.0f;
};

}  // namespace Engine
