#pragma once
// The one timing model of the animations: a run is a routine of its component
// (so it advances once per frame on the routine scheduler and ends when the
// object is deactivated or a new run replaces it, without its callback).
//
// A timed run, in order:
//   1. Begin()                 at once, inside the start call
//   2. if delayTime != 0: BeforeDelay(), the delay is waited, AfterDelay()
//   3. elapsed := 0; while elapsed < animTime: Apply(elapsed / animTime), wait
//      a frame, elapsed += the frame time; so elapsed 0 is shown on the first
//      frame of the animated phase and animTime 0 ends on that frame
//   4. Finish() (the exact end value), the run is marked over, endAction
// A spin, in order:
//   1. Begin(); the delay as above
//   2. while animTime == 0 or elapsed < animTime: Turn() (which moves by this
//      frame's worth), wait a frame, elapsed += the frame time
//   3. Finish(), the run is marked over, endAction
// The run is marked over (`*animating` := false) before endAction runs, so an
// endAction that starts the next run leaves that run marked as running.

#include "framework/animation/AnimationClock.h"
#include "platform/core/Callback.h"
#include "platform/core/Routine.h"

namespace Quorvel::Standard {

/// When and how fast a run goes.
struct RunTiming {
    /// Seconds waited before the animated phase; 0 waits nothing.
    float delayTime = 0.0f;
    /// The delay is measured in unscaled real time.
    bool delayInRealTime = false;
    /// Seconds of the animated phase.
    float animTime = 0.0f;
    /// The animated phase advances by unscaled frame time.
    bool progressInRealTime = false;
};

/// The points at which a timed run calls its component's code.
template <typename S>
concept TimedSteps = requires(S& s, float fraction) {
    s.Begin();
    s.BeforeDelay();
    s.AfterDelay();
    s.Apply(fraction);
    s.Finish();
};

/// The points at which a spin calls its component's code.
template <typename S>
concept SpinSteps = requires(S& s) {
    s.Begin();
    s.BeforeDelay();
    s.AfterDelay();
    s.Turn();
    s.Finish();
};

class AnimationRun {
public:
    /// The timed run of `steps`. `animating` (may be null) belongs to the
    /// component that owns the routine and outlives it.
    template <TimedSteps Steps>
    static Engine::Routine Timed(RunTiming timing, Steps steps, Engine::Callback<> endAction, bool* animating) {
        steps.Begin();
        if (timing.delayTime != 0.0f) {
            steps.BeforeDelay();
            co_await AnimationClock::Wait(timing.delayTime, timing.delayInRealTime);
            steps.AfterDelay();
        }
        float elapsed = 0.0f;
        while (elapsed < timing.animTime) {
            steps.Apply(elapsed / timing.animTime);
            co_await Engine::NextFrame{};
            elapsed += AnimationClock::FrameTime(timing.progressInRealTime);
        }
        steps.Finish();
        if (animating) *animating = false;
        endAction.Invoke();
    }

    /// The spin of `steps`; with animTime 0 it turns until it is stopped.
    template <SpinSteps Steps>
    static Engine::Routine Spin(RunTiming timing, Steps steps, Engine::Callback<> endAction, bool* animating) {
        steps.Begin();
        if (timing.delayTime != 0.0f) {
            steps.BeforeDelay();
            co_await AnimationClock::Wait(timing.delayTime, timing.delayInRealTime);
            steps.AfterDelay();
        }
        float elapsed = 0.0f;
        while (timing.animTime == 0.0f || elapsed < timing.animTime) {
            steps.Turn();
            co_await Engine::NextFrame{};
            elapsed += AnimationClock::FrameTime(timing.progressInRealTime);
        }
        steps.Finish();
        if (animating) *animating = false;
        endAction.Invoke();
    }
};

}  // namespace Quorvel::Standard
