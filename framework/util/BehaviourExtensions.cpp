#include "framework/util/BehaviourExtensions.h"

#include "platform/core/Log.h"

namespace Quorvel::Standard {

void BehaviourExtensions::DelayExecute(Engine::Component& behaviour, float delayTime,
                                       Engine::Callback<> executionFunction, bool useRealTime) {
    behaviour.StartRoutine(DelayExecuteRoutine(delayTime, std::move(executionFunction), useRealTime));
}

Engine::Routine BehaviourExtensions::DelayExecuteRoutine(float delayTime, Engine::Callback<> executionFunction,
                                                         bool useRealTime) {
    // A fresh wait object per call: the shared cache is for routines that wait on every pass.
    if (useRealTime) {
        co_await Engine::WaitForSecondsRealtime(delayTime);
    } else {
        co_await Engine::WaitForSeconds(delayTime);
    }
    // A function whose target has died is a normal end; no function at all is a caller's mistake.
    if (executionFunction.Empty()) {
        Engine::Log::Error("DelayExecute ran out with no function to execute");
    } else {
        executionFunction.Invoke();
    }
}

void BehaviourExtensions::RestartRoutine(Engine::Component& behaviour, Engine::RoutineHandle& routineVariable,
                                         Engine::Routine routine) {
    if (routineVariable) behaviour.StopRoutine(routineVariable);
    // Stored before its body runs: a routine that restarts its own variable on
    // its first step then stops itself, so still only one runs.
    behaviour.StartRoutine(std::move(routine), &routineVariable);
}

void BehaviourExtensions::SafeStopRoutine(Engine::Component& behaviour, Engine::RoutineHandle& routineVariable) {
    if (routineVariable) behaviour.StopRoutine(routineVariable);
    routineVariable.Reset();
}

}  // namespace Quorvel::Standard
