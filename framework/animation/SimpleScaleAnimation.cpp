/*
 * Works out the ends and signed change of a scale run and passes them as tween steps to
 * AnimationRun::Timed.
 */
#include "framework/animation/SimpleScaleAnimation.h"

#include <utility>

#include "framework/animation/PropertyTween.h"
#include "framework/animation/TweenSteps.h"

namespace Quorvel::Standard {

using namespace Engine;

void SimpleScaleAnimation::Describe(FieldList<SimpleScaleAnimation>& f) {
    f.Base<SimpleAnimation>();
    f.Field("ScaleToInitScale", &SimpleScaleAnimation::ScaleToInitScale);
    f.Field("DeltaScale", &SimpleScaleAnimation::DeltaScale);
    f.Field("AnimCurve", &SimpleScaleAnimation::AnimCurve);
}

Routine SimpleScaleAnimation::AnimateRoutine(bool reverse, Callback<> endAction) {
    Vec3 delta = DeltaScale;
    // With InitScale 1 and DeltaScale 0.2, a forward run goes from 1 to 1.2, or from 0.8 to 1 with
    // ScaleToInitScale; reversing the first gives 1.2 to 1 with -0.2.
    Vec3 from = ScaleToInitScale ? InitScale() - DeltaScale : InitScale();
    Vec3 to = from + DeltaScale;
    if (reverse) {
        std::swap(from, to);
        delta = -delta;
    }
    using Tween = PropertyTween<ScaleProperty, Vec3>;
    // After a hidden delay the object reappears at from, the very scale the tween starts with, so
    // there is no jump.
    TweenSteps<Tween> steps{Tween{Scale(), from, delta, to, AnimCurve, reverse},
                            DelayLook{Scale(), !reverse && HideUntilDelay, DelayLook::After::Given, from}, false};
    return AnimationRun::Timed(Timing(), std::move(steps), std::move(endAction), AnimatingFlag());
}

}  // namespace Quorvel::Standard
