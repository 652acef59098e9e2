/*
 * Common start logic for an object's animations. Awake records the starting position and scale,
 * and StartAnimation, also called on enable if so configured, passes the routine from
 * AnimateRoutine to StartRun, which replaces the run held in animateRoutine.
 */
#include "framework/animation/SimpleAnimation.h"

#include "framework/util/BehaviourExtensions.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace Quorvel::Standard {

using namespace Engine;

void SimpleAnimation::Describe(FieldList<SimpleAnimation>& f) {
    f.Field("AnimateOnEnable", &SimpleAnimation::AnimateOnEnable);
    f.Field("AnimTime", &SimpleAnimation::AnimTime).Range(0.0f, 600.0f);
    f.Field("DelayTime", &SimpleAnimation::DelayTime).Range(0.0f, 600.0f);
    f.Field("UseRealTime", &SimpleAnimation::UseRealTime);
    f.Field("HideUntilDelay", &SimpleAnimation::HideUntilDelay);
}

void SimpleAnimation::Awake() {
    rect = GetComponent<RectTransform>();
    initPos = Position().Get();
    initScale = GetTransform().LocalScale();
}

// Looks the rectangle up again while none is cached, so SetPos does not depend on Awake having
// run.
RectTransform* SimpleAnimation::Rect() const { return rect ? rect : GetComponent<RectTransform>(); }

void SimpleAnimation::OnEnable() {
    if (AnimateOnEnable) StartAnimation(false);
}

void SimpleAnimation::SetPos(const Vec3& value) {
    if (RectTransform* r = Rect()) {
        r->SetAnchoredPosition(Vec2(value.x, value.y));
    } else {
        GetTransform().SetLocalPosition(value);
    }
}

void SimpleAnimation::SetScale(const Vec3& value) { GetTransform().SetLocalScale(value); }

void SimpleAnimation::StartAnimation(bool reverse, Callback<> endAction) {
    // On an inactive object the request is dropped and endAction is not called.
    if (!Object().ActiveInHierarchy()) return;
    StartRun(AnimateRoutine(reverse, std::move(endAction)));
}

void SimpleAnimation::StartRun(Routine routine) {
    if (!Object().ActiveInHierarchy()) return;
    // Set before the restart: a run that finishes inside the start call and clears the flag would
    // otherwise be left marked as running.
    animating = true;
    BehaviourExtensions::RestartRoutine(*this, animateRoutine, std::move(routine));
}

}  // namespace Quorvel::Standard
