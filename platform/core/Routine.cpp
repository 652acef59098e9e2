/*
 * Counts the references to routine control blocks, owns coroutine frames until they are released
 * and implements the waits. Each await_suspend reaches its RoutineCore through the promise and
 * files the wait with that core's scheduler, which resumes the routine later. The scheduler sets
 * the promise's core when it starts a routine, so these waits need a started routine.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/RoutineCore.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneObject.h"

namespace Engine {

RoutinePtr::RoutinePtr(RoutineCore* target) : core(target) {
    if (core) ++core->refs;
}

RoutinePtr::RoutinePtr(const RoutinePtr& other) : core(other.core) {
    if (core) ++core->refs;
}

RoutinePtr::~RoutinePtr() {
    if (core && --core->refs == 0) delete core;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception in flight to learn its type. Returning from this function takes
        // the coroutine to its final suspend point, so it counts as finished.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string where = "a routine";
    if (core && core->owner) {
        where = "a routine of " + core->owner->Type().Name() + " on '" + core->owner->Object().Path() + "'";
    }
    Log::Error(where, " threw and was ended: ", what);
}

RoutineHandle Routine::promise_type::await_transform(Routine&& nested) {
    if (!core || !core->owner) {
        Log::Error("a nested routine was awaited outside a started routine; it is dropped");
        // An empty handle is not running, so its await_ready returns true and the awaiting body
        // carries on at once.
        return {};
    }
    return core->owner->StartRoutine(std::move(nested));
}

bool RoutineHandle::IsRunning() const { return core && !core->done; }

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> waiter) const {
    RoutineCore& self = *waiter.promise().core;
    self.scheduler->WaitRoutine(self, *core.Get());
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineCore& core = *h.promise().core;
    core.scheduler->WaitNextFrame(core);
}

void NextPhysicsStep::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineCore& core = *h.promise().core;
    core.scheduler->WaitPhysicsStep(core);
}

template <bool Realtime>
void TimedWait<Realtime>::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineCore& core = *h.promise().core;
    core.scheduler->WaitSeconds(core, seconds, Realtime);
}

template class TimedWait<false>;
template class TimedWait<true>;

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineCore& core = *h.promise().core;
    // The scheduler keeps only a pointer to condition, so this WaitUntil must outlive the wait. A
    // temporary in the co_await expression does, as it lives in the coroutine frame.
    core.scheduler->WaitCondition(core, condition);
}

}  // namespace Engine
