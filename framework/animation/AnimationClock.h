#pragma once
// The two clocks an animation can run on: scaled game time, which stops while
// the game is paused (time scale 0), and unscaled real time, which runs on.

#include "platform/core/Coroutine.h"

#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace Quorvel::Standard {

class AnimationClock {
public:
    /// This frame's length in seconds: unscaled real time when `realtime`, scaled game time otherwise.
    static float FrameTime(bool realtime) { return realtime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime(); }

    /// Awaitable: waits `seconds` of real time when `realtime`, of game time otherwise.
    class Wait {
    public:
        Wait(float seconds, bool realtime) : seconds(seconds), realtime(realtime) {}
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<Engine::Routine::promise_type> h) const {
            if (realtime) {
                Engine::WaitForSecondsRealtime(seconds).await_suspend(h);
            } else {
                Engine::WaitForSeconds(seconds).await_suspend(h);
            }
        }
        void await_resume() const noexcept {}

    private:
        float seconds;
        bool realtime;
    };
};

}  // namespace Quorvel::Standard
