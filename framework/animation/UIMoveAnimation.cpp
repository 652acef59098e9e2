/*
 * Works out the start, change and end of a move and hands them to a timed run as a set of steps.
 * Awake records the position and scale that the later calculations, Init and CheckInitState refer
 * to. The usual run uses a tween with one curve for both axes, while BentMove supplies the same
 * kind of steps with a curve for each axis. Both pass the component's animating flag to the run.
 */
#include "framework/animation/UIMoveAnimation.h"

#include <cmath>
#include <utility>

#include "framework/animation/PropertyTween.h"
#include "framework/animation/TweenSteps.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// The run whose two axes follow two curves.
struct BentMove {
    PositionProperty position;
    DelayLook look;
    Vec2 from;
    Vec2 delta;
    Vec2 to;
    AnimationCurve mainCurve;
    AnimationCurve axisCurve;
    bool xAxis;

    void Begin() const {}
    void BeforeDelay() { look.BeforeDelay(); }
    void AfterDelay() const { look.AfterDelay(); }
    void Apply(float t) const {
        const float a = mainCurve.Evaluate(t);
        const float b = axisCurve.Evaluate(t);
        // With from (0, 0), delta (100, 50), a = 0.5 and b = 0.8, this gives (80, 25) when xAxis
        // is set and (50, 40) when it is not.
        position.Set(xAxis ? Vec2(from.x + delta.x * b, from.y + delta.y * a) : Vec2(from.x + delta.x * a, from.y + delta.y * b));
    }
    // Written outright, since a curve need not evaluate to exactly 1 at its end and rounding could
    // also leave the element slightly off.
    void Finish() const { position.Set(to); }
};

}  // namespace

void UIMoveAnimation::Describe(FieldList<UIMoveAnimation>& f) {
    f.Base<UIAnimation>();
    f.Field("moveToInitPos", &UIMoveAnimation::moveToInitPos);
    f.Field("deltaPos", &UIMoveAnimation::deltaPos);
    f.Field("animCurve", &UIMoveAnimation::animCurve);
}

void UIMoveAnimation::Awake() {
    rect = GetComponent<RectTransform>();
    // rect is stored first so that Position() can use it instead of looking it up again.
    initPos = Position().Get();
    initScale = GetTransform().LocalScale();
}

RectTransform* UIMoveAnimation::LookUpRect() const { return GetComponent<RectTransform>(); }

bool UIMoveAnimation::CheckInitState() const {
    // Comparing squares avoids a square root; the limit amounts to a distance of 0.00001, which
    // absorbs rounding from earlier moves.
    const Vec2 d = Position().Get() - initPos;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

void UIMoveAnimation::Init() {
    Position().Set(initPos);
    GetTransform().SetLocalScale(initScale);
}

void UIMoveAnimation::SetMoveDirection(bool moveToRight) {
    // Taking the absolute value first makes repeated calls harmless: -30 becomes 30 for the right
    // and stays 30 if asked again.
    deltaPos.x = moveToRight ? std::abs(deltaPos.x) : -std::abs(deltaPos.x);
}

Routine UIMoveAnimation::AnimateRoutine(bool reverse, bool fromCurState, Callback<> endAction) {
    // With initPos.x 100, deltaPos.x 40 and moveToInitPos, the run goes from 60 to 100; reversed,
    // it goes from 100 to 60 with a delta of -40.
    Vec2 from = StartPos();
    Vec2 to = from + deltaPos;
    Vec2 delta = deltaPos;
    if (reverse) {
        std::swap(from, to);
        delta = -delta;
    }
    // Only the start changes here, after the swap, so the computed end and delta stay those of the
    // full run.
    if (fromCurState) from = Position().Get();
    using Tween = PropertyTween<PositionProperty, Vec2>;
    const bool hide = !reverse && hideUntilDelay;
    TweenSteps<Tween> steps{Tween{Position(), from, delta, to, animCurve},
                            DelayLook{ScaleProperty(GetTransform()), hide, hide ? DelayLook::After::Given : DelayLook::After::Keep,
                                      initScale},
                            true};
    return AnimationRun::Timed(Timing(), std::move(steps), std::move(endAction), &animating);
}

void UIMoveAnimation::StartAnimationWithAdditionalCurve(bool xAxis, AnimationCurve axisCurve, Callback<> endAction) {
    if (!Object().ActiveInHierarchy()) return;
    const Vec2 from = StartPos();
    // The values are matched to the fields of BentMove by position, so the order here must follow
    // the order of declaration there.
    BentMove steps{Position(),
                   DelayLook{ScaleProperty(GetTransform()), false, DelayLook::After::Given, initScale},
                   from,
                   deltaPos,
                   from + deltaPos,
                   animCurve,
                   std::move(axisCurve),
                   xAxis};
    StartRun(AnimationRun::Timed(Timing(), std::move(steps), std::move(endAction), &animating));
}

}  // namespace Quorvel::Standard
