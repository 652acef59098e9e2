/*
 * Rotates an object through its Euler angles in two ways: a spin that adds speed times frame time,
 * and a timed turn towards given end angles. The spin reaches the base's start path through
 * AnimateRoutine, while the turn builds its own routine and passes it to StartRun, so starting
 * either one replaces the other.
 */
#include "framework/animation/SimpleRotateAnimation.h"

#include <utility>

#include "framework/animation/DelayLook.h"
#include "framework/animation/EulerAnglesProperty.h"
#include "framework/animation/PropertyTween.h"
#include "framework/animation/TweenSteps.h"
#include "platform/core/SceneObject.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// Adds this frame's turn to the angles and shows them.
struct SpinOfAngles {
    EulerAnglesProperty angles;
    DelayLook look;
    Vec3 current;
    Vec3 speeds;
    bool realtime;

    void Begin() const {}
    void BeforeDelay() { look.BeforeDelay(); }
    void AfterDelay() const { look.AfterDelay(); }
    void Turn() {
        // At 350 degrees, a speed of 90 and a 0.2 s frame give 368, which wraps to 8. The sum is
        // kept in current, not read back from the transform, because angles read from a rotation
        // can come back as a different but equivalent triple.
        current = EulerAnglesProperty::Wrap(current + speeds * AnimationClock::FrameTime(realtime));
        angles.Set(current);
    }
    void Finish() const {}
};

}  // namespace

void SimpleRotateAnimation::Describe(FieldList<SimpleRotateAnimation>& f) {
    f.Base<SimpleAnimation>();
    f.Field("RotateSpeeds", &SimpleRotateAnimation::RotateSpeeds);
}

void SimpleRotateAnimation::Awake() {
    SimpleAnimation::Awake();
    initAngles = GetTransform().LocalEulerAngles();
}

void SimpleRotateAnimation::Init(const Vec3& angles, const Vec3& rotateSpeeds) {
    initAngles = angles;
    RotateSpeeds = rotateSpeeds;
}

DelayLook SimpleRotateAnimation::Look() const { return DelayLook{Scale(), HideUntilDelay, DelayLook::After::Remembered}; }

Routine SimpleRotateAnimation::AnimateRoutine(bool, Callback<> endAction) {
    SpinOfAngles steps{EulerAnglesProperty(GetTransform()), Look(), initAngles, RotateSpeeds, UseRealTime};
    return AnimationRun::Spin(Timing(), std::move(steps), std::move(endAction), AnimatingFlag());
}

void SimpleRotateAnimation::StartAnimation(const Vec3& endAngles, Callback<> endAction) {
    if (!Object().ActiveInHierarchy()) return;
    using Tween = PropertyTween<EulerAnglesProperty, Vec3>;
    // The difference is taken per component, so going from 350 to 10 turns back through 340
    // degrees. The final false leaves the object's present rotation alone until the tween first
    // applies.
    TweenSteps<Tween> steps{Tween{EulerAnglesProperty(GetTransform()), initAngles, endAngles - initAngles, endAngles, {}}, Look(),
                            false};
    StartRun(AnimationRun::Timed(Timing(), std::move(steps), std::move(endAction), AnimatingFlag()));
}

}  // namespace Quorvel::Standard
