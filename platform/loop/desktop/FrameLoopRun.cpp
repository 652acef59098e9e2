// The desktop's real-time loop: frames paced by the clock, with a short sleep
// while the application is in the background.

#include "platform/loop/FrameLoop.h"

#include <chrono>
#include <thread>

namespace Engine {

void FrameLoop::Run(const std::function<bool()>& keepRunning) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    while (keepRunning()) {
        const TimeState& time = scene.Time();
        if (inBackground && !time.runInBackground) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            last = Clock::now();
            continue;
        }
        const Clock::time_point frameStart = Clock::now();
        Step(std::chrono::duration<float>(frameStart - last).count());
        last = frameStart;
        if (time.targetFrameRate > 0) {
            const auto frameLength = std::chrono::duration<double>(1.0 / time.targetFrameRate);
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(frameLength));
        }
    }
}

}  // namespace Engine
