/*
 * Holds the start path shared by the UI animations: a subclass builds a routine in AnimateRoutine,
 * and StartRun puts it in the single handle in place of the previous run.
 */
#include "framework/animation/UIAnimation.h"

#include <utility>

#include "framework/util/BehaviourExtensions.h"
#include "platform/core/SceneObject.h"

namespace Quorvel::Standard {

using namespace Engine;

void UIAnimation::Describe(FieldList<UIAnimation>& f) {
    f.Field("animateOnEnable", &UIAnimation::animateOnEnable);
    f.Field("useRealTime", &UIAnimation::useRealTime, true);
    f.Field("delayTime", &UIAnimation::delayTime).Range(0.0f, 600.0f);
    f.Field("animTime", &UIAnimation::animTime).Range(0.0f, 600.0f);
    f.Field("hideUntilDelay", &UIAnimation::hideUntilDelay);
}

void UIAnimation::OnEnable() {
    if (animateOnEnable) StartAnimation(false, false);
}

void UIAnimation::StartAnimation(bool reverse, bool fromCurState, Callback<> endAction) {
    // Checked before AnimateRoutine is called, so an inactive element's subclass code does not run
    // at all.
    if (!Object().ActiveInHierarchy()) return;
    StartRun(AnimateRoutine(reverse, fromCurState, std::move(endAction)));
}

void UIAnimation::StartRun(Routine routine) {
    if (!Object().ActiveInHierarchy()) return;
    // Set before the restart so that a run which completes at once can still clear it.
    animating = true;
    BehaviourExtensions::RestartRoutine(*this, animateRoutine, std::move(routine));
}

}  // namespace Quorvel::Standard
