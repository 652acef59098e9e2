/*
 * Drives started routines: a wait files an entry with the routine's current ticket, and the frame
 * and physics passes resume the entries that are due. Resume and Finish raise the ticket, so
 * entries left from an earlier wait are recognised and skipped. Finish moves the routines that
 * awaited the ended one to the ready list, which DrainReady empties from Start and from the two
 * passes.
 */
#include "platform/core/RoutineScheduler.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/RoutineCore.h"
#include "platform/core/SceneObject.h"

namespace Engine {
namespace {

// Frame lengths arrive as floats; this margin (1 µs) keeps a wait of
// exactly n frames from slipping one frame on rounding.
constexpr double TimeEpsilon = 1e-6;

}  // namespace

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, RoutineHandle* store) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    RoutinePtr core(new RoutineCore);
    core->coroutine = handle;
    core->scheduler = this;
    // Must be set before the first resume, because the waits in the body read it.
    handle.promise().core = core.Get();
    if (!owner.Object().ActiveInHierarchy() || owner.destroying) {
        Log::Warning("routine not started: ", owner.Type().Name(), " on '", owner.Object().Path(), "' is inactive or destroyed");
        handle.destroy();
        core->coroutine = {};
        core->done = true;
        if (store) *store = RoutineHandle(core);
        return RoutineHandle(core);
    }
    core->owner = &owner;
    core->ownerSlot = owner.routines.size();
    owner.routines.push_back(core);
    ++live;
    // Stored before the body runs, so that code it calls can already compare or stop this handle.
    if (store) *store = RoutineHandle(core);
    Resume(*core);
    DrainReady();
    return RoutineHandle(core);
}

void RoutineScheduler::Stop(RoutineCore& core) {
    if (core.done) return;
    if (core.running) {
        // It is stopping itself (or something it called stops it): its frame is
        // on the stack, so it ends when it next suspends.
        core.stopRequested = true;
        return;
    }
    // Finish drops the owner's list entry, which may be the last reference to the core.
    RoutinePtr keep(&core);
    Finish(core);
}

void RoutineScheduler::Resume(RoutineCore& core) {
    if (core.done) return;
    RoutinePtr keep(&core);
    // Raised before the body runs, so its next wait carries the new number. An entry filed under
    // ticket 3 is stale once this makes it 4.
    ++core.ticket;
    core.running = true;
    core.coroutine.resume();
    core.running = false;
    // Control comes back at the next wait or at the end of the body. A stop requested meanwhile
    // takes effect here, and the wait just filed goes stale.
    if (core.coroutine.done() || core.stopRequested) Finish(core);
}

void RoutineScheduler::Finish(RoutineCore& core) {
    if (core.done) return;
    core.done = true;
    core.stopRequested = false;
    ++core.ticket;
    if (core.coroutine) {
        std::coroutine_handle<> coroutine = core.coroutine;
        // Cleared before destroy, since that runs the destructors of the body's locals, which may
        // call back into the scheduler.
        core.coroutine = {};
        coroutine.destroy();
    }
    if (Component* owner = core.owner) {
        core.owner = nullptr;
        auto& list = owner->routines;
        const std::size_t slot = core.ownerSlot;
        if (slot < list.size() && list[slot].Get() == &core) {
            RoutinePtr removed = std::move(list[slot]);
            // The last routine fills the gap and takes over its index: with four routines and slot
            // 1 ending, the one in slot 3 moves to slot 1.
            if (slot + 1 != list.size()) {
                list[slot] = std::move(list.back());
                list[slot]->ownerSlot = slot;
            }
            list.pop_back();
        }
        --live;
    }
    // Waiters are only queued, so no routine body is resumed from inside Finish.
    for (auto& waiter : core.waiters) ready.push_back(std::move(waiter));
    core.waiters.clear();
}

void RoutineScheduler::DrainReady() {
    // A nested call leaves its work to the outer loop, which keeps a chain of ending routines from
    // recursing.
    if (draining) return;
    draining = true;
    while (!ready.empty()) {
        std::vector<std::pair<RoutinePtr, std::uint32_t>> batch;
        batch.swap(ready);
        for (auto& [core, ticket] : batch) {
            if (!core->done && core->ticket == ticket) Resume(*core);
        }
    }
    draining = false;
}

bool RoutineScheduler::IsDue(const FrameWait& wait) {
    // An entry filed in frame 10 is not due before frame 11, even for a wait of zero seconds.
    if (wait.frame >= time.frameCount) return false;
    switch (wait.kind) {
        case WaitKind::Frame: return true;
        case WaitKind::Scaled: return time.time + TimeEpsilon >= wait.until;
        case WaitKind::Realtime: return time.unscaledTime + TimeEpsilon >= wait.until;
        case WaitKind::Condition:
            try {
                return (*wait.condition)();
            } catch (const std::exception& e) {
                Log::Error("a routine's wait condition threw and the routine was ended: ", e.what());
            } catch (...) {
                Log::Error("a routine's wait condition threw and the routine was ended");
            }
            Stop(*wait.core);
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrameWaits() {
    DrainReady();
    frameScratch.clear();
    // Resumed bodies file new waits in frameWaits while the loop walks the entries taken out here.
    std::swap(frameScratch, frameWaits);
    for (FrameWait& wait : frameScratch) {
        if (wait.core->done || wait.core->ticket != wait.ticket) continue;
        if (IsDue(wait)) {
            Resume(*wait.core);
            // Routines that awaited the one just resumed continue in this same pass if it ended.
            DrainReady();
        } else if (!wait.core->done) {
            // Not due yet, so it is kept; a routine ended by its throwing condition is dropped
            // instead.
            frameWaits.push_back(std::move(wait));
        }
    }
    frameScratch.clear();
}

void RoutineScheduler::ResumePhysicsWaits() {
    DrainReady();
    stepScratch.clear();
    std::swap(stepScratch, stepWaits);
    for (StepWait& wait : stepScratch) {
        if (wait.core->done || wait.core->ticket != wait.ticket) continue;
        if (wait.step < time.physicsStepCount) {
            Resume(*wait.core);
            DrainReady();
        } else {
            stepWaits.push_back(std::move(wait));
        }
    }
    stepScratch.clear();
}

void RoutineScheduler::WaitNextFrame(RoutineCore& core) {
    frameWaits.push_back({RoutinePtr(&core), core.ticket, WaitKind::Frame, time.frameCount, 0.0, nullptr});
}

void RoutineScheduler::WaitPhysicsStep(RoutineCore& core) {
    stepWaits.push_back({RoutinePtr(&core), core.ticket, time.physicsStepCount});
}

void RoutineScheduler::WaitSeconds(RoutineCore& core, float seconds, bool realtime) {
    const WaitKind kind = realtime ? WaitKind::Realtime : WaitKind::Scaled;
    const double until = (realtime ? time.unscaledTime : time.time) + seconds;
    frameWaits.push_back({RoutinePtr(&core), core.ticket, kind, time.frameCount, until, nullptr});
}

void RoutineScheduler::WaitCondition(RoutineCore& core, const std::function<bool()>& condition) {
    frameWaits.push_back({RoutinePtr(&core), core.ticket, WaitKind::Condition, time.frameCount, 0.0, &condition});
}

void RoutineScheduler::WaitRoutine(RoutineCore& waiter, RoutineCore& target) {
    if (target.done) {
        ready.emplace_back(RoutinePtr(&waiter), waiter.ticket);
        return;
    }
    target.waiters.emplace_back(RoutinePtr(&waiter), waiter.ticket);
}

}  // namespace Engine
