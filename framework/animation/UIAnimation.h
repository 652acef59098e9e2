#pragma once
// Base of the UI element animations (blink, fade, rotation, move, scale): the
// shared timing settings and one run at a time. A run starts when the element
// becomes enabled (with animateOnEnable, forward from the computed start) or
// through StartAnimation; a new start replaces the run in progress without
// calling its endAction, and deactivating the element ends it. Delays are
// waited in unscaled real time when useRealTime is set (the default), in
// scaled game time otherwise.

#include "framework/animation/AnimationRun.h"
#include "platform/core/Callback.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Operations.h"

namespace Quorvel::Standard {

class UIAnimation : public Engine::Component {
public:
    /// Set when a run starts; the finite runs clear it when they complete.
    bool animating = false;
    /// Start a forward run whenever the element becomes enabled.
    bool animateOnEnable = false;
    /// Delays and progress in unscaled real time (exceptions per subclass).
    bool useRealTime = true;
    /// Seconds waited before the run; 0 waits nothing.
    float delayTime = 0.0f;
    /// Seconds of one run (of one pass, for the fade).
    float animTime = 0.0f;
    /// The element's scale is 0 while the delay is waited (rotate, move and scale).
    bool hideUntilDelay = false;
    /// The current run, held so that a new start replaces it.
    Engine::RoutineHandle animateRoutine;

    static void Describe(Engine::FieldList<UIAnimation>& f);
    /// What content may bind an event to, for every kind of UI animation: a
    /// forward or a reversed run from the computed start.
    template <typename T>
    static void Operations(Engine::OperationList<T>& o) {
        o.Operation("StartAnimation", [](UIAnimation& a) { a.StartAnimation(); });
        o.Operation("StartAnimationReverse", [](UIAnimation& a) { a.StartAnimation(true); });
    }

    /// Starts a run, replacing the one in progress: backwards with `reverse`
    /// where the kind supports it, from the element's current value with
    /// `fromCurState`. On an element inactive in the hierarchy nothing happens
    /// and `endAction` is never called; otherwise a finite run calls it once
    /// when it completes.
    void StartAnimation(bool reverse = false, bool fromCurState = false, Engine::Callback<> endAction = {});

    /// The routine of one run, not yet started; StartAnimation starts it.
    virtual Engine::Routine AnimateRoutine(bool reverse, bool fromCurState, Engine::Callback<> endAction) = 0;
    /// Whether the element shows its initial state now.
    [[nodiscard]] virtual bool CheckInitState() const = 0;

protected:
    void OnEnable() override;

    /// The guard, the flag and the replacement of every start.
    void StartRun(Engine::Routine routine);
    /// The delay and the progress both per useRealTime.
    RunTiming Timing() const { return {delayTime, useRealTime, animTime, useRealTime}; }
};

}  // namespace Quorvel::Standard
