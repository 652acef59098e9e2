/*
 * Works out a move's start, end and signed displacement and passes them as tween steps to
 * AnimationRun::Timed. AnimateRoutine is a plain function rather than a coroutine, so ToPos and
 * CurDeltaPos already describe the new run when it returns the routine.
 */
#include "framework/animation/SimpleMoveAnimation.h"

#include <utility>

#include "framework/animation/PropertyTween.h"
#include "framework/animation/TweenSteps.h"

namespace Quorvel::Standard {

using namespace Engine;

void SimpleMoveAnimation::Describe(FieldList<SimpleMoveAnimation>& f) {
    f.Base<SimpleAnimation>();
    f.Field("MoveToInitPos", &SimpleMoveAnimation::MoveToInitPos);
    f.Field("DeltaPos", &SimpleMoveAnimation::DeltaPos);
    f.Field("AnimCurve", &SimpleMoveAnimation::AnimCurve);
}

void SimpleMoveAnimation::Init(const Vec3& initPos, const Vec3& deltaPos) {
    SetInitPos(Vec2(initPos.x, initPos.y));
    DeltaPos = Vec2(deltaPos.x, deltaPos.y);
}

void SimpleMoveAnimation::Init() { SetPos(Vec3(InitPos(), 0.0f)); }

Routine SimpleMoveAnimation::AnimateRoutine(bool reverse, Callback<> endAction) {
    // With InitPos.x 100 and DeltaPos.x 30, a forward run goes from 100 to 130, or from 70 to 100
    // with MoveToInitPos. Reversing the first swaps the ends and negates the displacement: 130 to
    // 100 with -30.
    Vec2 from = MoveToInitPos ? InitPos() - DeltaPos : InitPos();
    toPos = from + DeltaPos;
    curDeltaPos = DeltaPos;
    if (reverse) {
        std::swap(from, toPos);
        curDeltaPos = -curDeltaPos;
    }
    using Tween = PropertyTween<PositionProperty, Vec2>;
    const bool hide = !reverse && HideUntilDelay;
    TweenSteps<Tween> steps{Tween{Position(), from, curDeltaPos, toPos, AnimCurve},
                            DelayLook{Scale(), hide, hide ? DelayLook::After::Given : DelayLook::After::Keep, InitScale()},
                            true};
    return AnimationRun::Timed(Timing(), std::move(steps), std::move(endAction), AnimatingFlag());
}

}  // namespace Quorvel::Standard
