#pragma once
// Control block of one started routine, shared by the scheduler's wait lists,
// the owner's list and any RoutineHandle. Internal to the routine machinery.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Routine.h"

namespace Engine {

struct RoutineCore {
    int refs = 0;
    std::coroutine_handle<> coroutine;
    Component* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    /// Index in the owner's routine list, for removal in constant time.
    std::size_t ownerSlot = 0;
    /// Bumped on every resume and at the end; wait entries made under an older
    /// ticket are stale and skipped.
    std::uint32_t ticket = 0;
    bool running = false;
    bool done = false;
    bool stopRequested = false;
    /// Routines waiting for this one to end, with the ticket they waited under.
    std::vector<std::pair<RoutinePtr, std::uint32_t>> waiters;
};

}  // namespace Engine
