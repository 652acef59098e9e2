#include "framework/animation/SimpleAnimation.h"

#include "framework/util/BehaviourExtensions.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace Quorvel::Standard {

using namespace Engine;

void SimpleAnimation::Describe(FieldList<SimpleAnimation>& f) {
    f.Field("AnimateOnEnable", &SimpleAnimation::AnimateOnEnable);
    f.Field("AnimTime", &SimpleAnimation::AnimTime);
    f.Field("DelayTime", &SimpleAnimation::DelayTime);
    f.Field("UseRealTime", &SimpleAnimation::UseRealTime);
    f.Field("HideUntilDelay", &SimpleAnimation::HideUntilDelay);
}

void SimpleAnimation::Awake() {
    transform = &GetTransform();
    rect = GetComponent<RectTransform>();
    initPos = Position().Get();
    initScale = transform->LocalScale();
}

void SimpleAnimation::OnEnable() {
    if (AnimateOnEnable) StartAnimation(false);
}

void SimpleAnimation::SetPos(const Vec3& value) {
    if (rect) {
        rect->SetAnchoredPosition(Vec2(value.x, value.y));
    } else {
        transform->SetLocalPosition(value);
    }
}

void SimpleAnimation::SetScale(const Vec3& value) { transform->SetLocalScale(value); }

void SimpleAnimation::StartAnimation(bool reverse, Callback<> endAction) {
    if (!Object().ActiveInHierarchy()) return;
    StartRun(AnimateRoutine(reverse, std::move(endAction)));
}

void SimpleAnimation::StartRun(Routine routine) {
    if (!Object().ActiveInHierarchy()) return;
    animating = true;
    BehaviourExtensions::RestartRoutine(*this, animateRoutine, std::move(routine));
}

}  // namespace Quorvel::Standard
