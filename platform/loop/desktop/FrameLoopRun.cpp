// The desktop's real-time loop: frames paced by the clock, with a short sleep
// while the application is in the background.

#include "platform/loop/FrameLoop.h"

#include <chrono>
#include <thread>

#include "platform/loop/FramePacing.h"

namespace Engine {

void FrameLoop::Run(const std::function<bool()>& keepRunning) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    // Long past: the first frame begins the steps.
    Clock::time_point due = Clock::time_point::min();
    while (keepRunning()) {
        const TimeState& time = scene.Time();
        if (inBackground && !time.runInBackground) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            last = Clock::now();
            due = Clock::time_point::min();
            continue;
        }
        const Clock::time_point frameStart = Clock::now();
        Step(std::chrono::duration<float>(frameStart - last).count());
        last = frameStart;
        if (time.targetFrameRate <= 0) {
            due = Clock::time_point::min();
            continue;
        }
        const auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / time.targetFrameRate));
        due = NextFrameDue(due, frameStart, frameLength);
        std::this_thread::sleep_until(due);
    }
}

}  // namespace Engine
