#pragma once
// Timed routines: C++20 coroutines owned by a component that run across frames.
//
//   Routine Blink(float period) {
//       while (true) { Toggle(); co_await WaitForSeconds(period); }
//   }
//   handle = StartRoutine(Blink(0.5f));
//
// A routine starts eagerly: its body runs inside StartRoutine up to its first
// wait. It waits with `co_await` on NextFrame, NextPhysicsStep,
// WaitForSeconds (scaled time), WaitForSecondsRealtime (unscaled time),
// WaitUntil (a condition checked once per frame), a RoutineHandle (until that
// routine ends) or a Routine (started on the same component, then awaited).
// A wait always resumes on a later frame (or physics step) than the one that
// registered it. Deactivating or destroying the owner's object ends it; an
// exception thrown inside it is logged and ends that routine only.

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/Coroutine.h"

namespace Engine {

class Component;
class RoutineScheduler;
struct RoutineCore;

/// Intrusive, single-threaded shared pointer to a routine's control block.
class RoutinePtr {
public:
    RoutinePtr() = default;
    explicit RoutinePtr(RoutineCore* core);
    RoutinePtr(const RoutinePtr& other);
    RoutinePtr(RoutinePtr&& other) noexcept : core(std::exchange(other.core, nullptr)) {}
    RoutinePtr& operator=(RoutinePtr other) noexcept {
        std::swap(core, other.core);
        return *this;
    }
    ~RoutinePtr();

    [[nodiscard]] RoutineCore* Get() const { return core; }
    RoutineCore* operator->() const { return core; }
    RoutineCore& operator*() const { return *core; }
    explicit operator bool() const { return core != nullptr; }
    bool operator==(const RoutinePtr& other) const { return core == other.core; }

private:
    RoutineCore* core = nullptr;
};

/// The coroutine type of a timed routine. Created suspended; StartRoutine runs it.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine over to the scheduler; the Routine is empty afterwards.
    Handle Release() { return std::exchange(handle, {}); }
    bool Empty() const { return !handle; }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

/// Refers to a started routine. Stays valid after the routine ends; an empty
/// handle refers to none ("nothing" in a routine variable).
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutinePtr core) : core(std::move(core)) {}

    /// True while the routine has neither finished nor been stopped.
    bool IsRunning() const;
    bool Empty() const { return !core; }
    explicit operator bool() const { return !Empty(); }
    void Reset() { core = RoutinePtr(); }
    bool operator==(const RoutineHandle& other) const { return core == other.core; }
    const RoutinePtr& Core() const { return core; }

    // Awaiting a handle waits until that routine ends (finishes or is stopped).
    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> waiter) const;
    void await_resume() const noexcept {}

private:
    RoutinePtr core;
};

struct Routine::promise_type {
    RoutineCore* core = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception();

    template <typename Awaitable>
    Awaitable&& await_transform(Awaitable&& awaitable) noexcept {
        return std::forward<Awaitable>(awaitable);
    }
    /// `co_await SomeRoutine()` starts it on the same component and waits for its end.
    RoutineHandle await_transform(Routine&& nested);
};

/// Resumes at the next frame, after the per-frame callbacks.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Resumes after the next physics simulation step (and its contact callbacks).
struct NextPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Waits `seconds` of scaled game time (holds while the time scale is 0), or
/// with `Realtime` of unscaled real time (runs on at a time scale of 0).
/// Immutable, so one object can be shared by many routines.
template <bool Realtime>
class TimedWait {
public:
    explicit TimedWait(float seconds) : seconds(seconds) {}
    float Seconds() const { return seconds; }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}

private:
    float seconds;
};

using WaitForSeconds = TimedWait<false>;
using WaitForSecondsRealtime = TimedWait<true>;

/// Waits until `condition` returns true; checked once per frame from the next frame on.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition;
};

}  // namespace Engine
