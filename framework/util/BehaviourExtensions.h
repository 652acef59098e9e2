#pragma once
// Running work later without writing a routine: a one-shot delayed call, and
// the rule of one live routine per routine variable.

#include "platform/core/Callback.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Quorvel::Standard {

class BehaviourExtensions {
public:
    /// Runs `executionFunction` once after `delayTime` seconds (unscaled real
    /// time when `useRealTime`, else scaled game time), as a routine of
    /// `behaviour`. Returns at once; a delay of 0 runs on a later frame. The
    /// call is dropped if the component's routines stop or its object is
    /// deactivated or destroyed first, and silently skipped if the function
    /// was bound to another target (Callback::Bind) that is gone by then.
    static void DelayExecute(Engine::Component& behaviour, float delayTime, Engine::Callback<> executionFunction,
                             bool useRealTime = false);

    /// The delay routine itself, not yet started.
    static Engine::Routine DelayExecuteRoutine(float delayTime, Engine::Callback<> executionFunction,
                                               bool useRealTime = false);

    /// Stops the routine held in `routineVariable` (if any), then stores
    /// `routine` there and starts it: two routines of one variable never run
    /// side by side.
    static void RestartRoutine(Engine::Component& behaviour, Engine::RoutineHandle& routineVariable, Engine::Routine routine);

    /// Stops the routine held in `routineVariable` (if any) and empties the variable.
    static void SafeStopRoutine(Engine::Component& behaviour, Engine::RoutineHandle& routineVariable);
};

}  // namespace Quorvel::Standard
