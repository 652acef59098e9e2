/*
 * Runs an additive scale change whose ends are computed when the scaling begins, not when the run
 * is created. AnimateRoutine packs the tween, the look during the delay and a pointer to the
 * component into ScaleRun, and Setup later fills in the tween from the component's settings. Awake
 * must have captured initScale by then, since both ends derive from it.
 */
#include "framework/animation/UIScaleAnimation.h"

#include <utility>

#include "framework/animation/DelayLook.h"
#include "framework/animation/PropertyTween.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// A scale run whose start and end are worked out when the scaling begins (after any delay).
struct ScaleRun {
    using Tween = PropertyTween<ScaleProperty, Vec3>;

    Tween tween;
    DelayLook look;
    // Read again in Setup, so a change to deltaScale, scaleToInitScale or initScale during the
    // delay still counts, whereas the tween received its curve at creation. The component must
    // outlive the run.
    const UIScaleAnimation* owner;
    bool reverse;
    bool fromCurState;

    void Begin() { Setup(); }
    void BeforeDelay() { look.BeforeDelay(); }
    void AfterDelay() {
        // The look comes first because Setup may read the current scale: in the other order, a
        // hidden element with fromCurState would start from scale 0.
        look.AfterDelay();
        Setup();
    }
    void Apply(float t) const { tween.Apply(t); }
    void Finish() const { tween.Finish(); }

    void Setup() {
        tween.delta = owner->deltaScale;
        // With initScale 1, deltaScale 0.2 and scaleToInitScale, the run goes from 0.8 to 1;
        // reversed, from 1 to 0.8 with a delta of -0.2.
        tween.from = owner->scaleToInitScale ? owner->initScale - owner->deltaScale : owner->initScale;
        tween.to = tween.from + owner->deltaScale;
        if (reverse) {
            std::swap(tween.from, tween.to);
            tween.delta = -tween.delta;
        }
        if (fromCurState) tween.from = tween.property.Get();
    }
};

}  // namespace

void UIScaleAnimation::Describe(FieldList<UIScaleAnimation>& f) {
    f.Base<UIAnimation>();
    f.Field("scaleToInitScale", &UIScaleAnimation::scaleToInitScale);
    f.Field("deltaScale", &UIScaleAnimation::deltaScale);
    f.Field("animCurve", &UIScaleAnimation::animCurve);
}

void UIScaleAnimation::Awake() { initScale = GetTransform().LocalScale(); }

bool UIScaleAnimation::CheckInitState() const {
    const Vec3 d = GetTransform().LocalScale() - initScale;
    // The dot product of the difference with itself is its squared length, so small errors on the
    // three axes count together.
    return glm::dot(d, d) < 1e-10f;
}

UIScaleAnimationInfo UIScaleAnimation::GetInfo() const {
    return {useRealTime, delayTime, animTime, scaleToInitScale, deltaScale, animCurve};
}

void UIScaleAnimation::SetInfo(const UIScaleAnimationInfo& info) {
    useRealTime = info.useRealTime;
    delayTime = info.delayTime;
    animTime = info.animTime;
    scaleToInitScale = info.scaleToInitScale;
    deltaScale = info.deltaScale;
    animCurve = info.animCurve;
}

Routine UIScaleAnimation::AnimateRoutine(bool reverse, bool fromCurState, Callback<> endAction) {
    const ScaleProperty scale(GetTransform());
    // The three zero vectors are placeholders that Setup overwrites before the tween is applied.
    ScaleRun steps{ScaleRun::Tween{scale, Vec3(0.0f), Vec3(0.0f), Vec3(0.0f), animCurve, reverse},
                   DelayLook{scale, !reverse && hideUntilDelay, DelayLook::After::Given, initScale},
                   this,
                   reverse,
                   fromCurState};
    return AnimationRun::Timed(Timing(), std::move(steps), std::move(endAction), &animating);
}

}  // namespace Quorvel::Standard
