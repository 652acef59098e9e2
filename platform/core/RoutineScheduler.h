#pragma once
// Keeps the wait lists of a scene's routines and resumes them at their points
// of the frame: physics-step waits after each simulation step, all other
// waits after the per-frame callbacks.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/TimeState.h"

namespace Engine {

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time(time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Starts `routine` on `owner` and runs it up to its first wait. An owner
    /// whose object is inactive gets no routine: the warning is logged and the
    /// returned handle refers to an ended routine. When `store` is given the
    /// handle is written there before the body runs.
    RoutineHandle Start(Component& owner, Routine routine, RoutineHandle* store = nullptr);
    /// Ends a routine. A routine that stops itself ends at its next wait.
    void Stop(RoutineCore& core);

    /// Resumes the routines whose frame waits are due (step after the per-frame callbacks).
    void ResumeFrameWaits();
    /// Resumes the routines waiting for a physics step (after each simulation step).
    void ResumePhysicsWaits();

    /// Routines started and not yet ended.
    std::size_t LiveCount() const { return live; }

    // Called by the awaitables of Routine.h.
    void WaitNextFrame(RoutineCore& core);
    void WaitPhysicsStep(RoutineCore& core);
    /// Scaled game time, or unscaled real time when `realtime`.
    void WaitSeconds(RoutineCore& core, float seconds, bool realtime);
    void WaitCondition(RoutineCore& core, const std::function<bool()>& condition);
    void WaitRoutine(RoutineCore& waiter, RoutineCore& target);

private:
    enum class WaitKind : std::uint8_t { Frame, Scaled, Realtime, Condition };
    struct FrameWait {
        RoutinePtr core;
        std::uint32_t ticket;
        WaitKind kind;
        std::uint64_t frame;
        double until;
        const std::function<bool()>* condition;
    };
    struct StepWait {
        RoutinePtr core;
        std::uint32_t ticket;
        std::uint64_t step;
    };

    void Resume(RoutineCore& core);
    void Finish(RoutineCore& core);
    void DrainReady();
    bool IsDue(const FrameWait& wait);

    const TimeState& time;
    std::vector<FrameWait> frameWaits;
    std::vector<FrameWait> frameScratch;
    std::vector<StepWait> stepWaits;
    std::vector<StepWait> stepScratch;
    std::vector<std::pair<RoutinePtr, std::uint32_t>> ready;
    bool draining = false;
    std::size_t live = 0;
};

}  // namespace Engine
