#pragma once
// The frames-per-second overlay (toggled with F3): frames per second over the
// last second, and the mean frame time and work time (the part of a frame
// spent running and drawing it) in milliseconds, as a line of text in the
// default UI font on a dark band at the top-left corner of the screen.

#include <deque>
#include <string>
#include <vector>

#include "platform/graphics/CanvasMesh.h"
#include "platform/ui/text/TextGenerator.h"

namespace Engine {

class StatsOverlay {
public:
    /// Records a frame: its whole length and the time spent working on it, in seconds.
    void Record(float frameSeconds, float workSeconds);
    /// The text shown, e.g. "60 fps  16.7 ms  work 2.1 ms".
    std::string Line() const;
    /// The overlay's quads in screen pixels (origin lower-left) for a screen `screenHeight` pixels tall.
    const CanvasMesh& Build(int screenHeight);

private:
    struct Sample {
        float frame;
        float work;
    };
    std::deque<Sample> recent;  // the frames of about the last second
    float recentTotal = 0.0f;
    TextGenerator generator;
    std::vector<UIVertex> glyphs;
    CanvasMesh mesh;
};

}  // namespace Engine
