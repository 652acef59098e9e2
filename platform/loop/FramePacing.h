#pragma once
// When a real-time frame loop's next frame is due. Frames are due at even
// steps from one another, not a step after each one started, so that what a
// sleep oversleeps is taken off the next wait and the frames keep the target
// rate on average; a frame that starts a whole step or more after the last
// was due (the first frame, a frame after a pause) begins the steps anew from
// its own start, so the loop never runs a burst of frames to catch up.

namespace Engine {

template <class TimePoint, class Duration>
TimePoint NextFrameDue(TimePoint lastDue, TimePoint frameStart, Duration step) {
    return lastDue + step > frameStart ? lastDue + step : frameStart + step;
}

}  // namespace Engine
