#include "framework/animation/UIRotateAnimation.h"

#include <utility>

#include "framework/animation/DelayLook.h"
#include "framework/animation/EulerAnglesProperty.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// Adds this frame's real-time turn to the z angle; a finite run ends on an absolute angle.
struct SpinAboutZ {
    EulerAnglesProperty angles;
    DelayLook look;
    float angle;
    /// The turning starts from the angle the element has then (after any delay).
    bool fromCurrent;
    float speed;
    float endAngle;

    void Begin() const {}
    void BeforeDelay() { look.BeforeDelay(); }
    void AfterDelay() const { look.AfterDelay(); }
    void Turn() {
        if (fromCurrent) {
            angle = angles.Get().z;
            fromCurrent = false;
        }
        angle = EulerAnglesProperty::Wrap(angle + speed * AnimationClock::FrameTime(true));
        angles.Set(Vec3(0.0f, 0.0f, angle));
    }
    void Finish() const { angles.Set(Vec3(0.0f, 0.0f, endAngle)); }
};

}  // namespace

void UIRotateAnimation::Describe(FieldList<UIRotateAnimation>& f) {
    f.Base<UIAnimation>();
    f.Field("rotateSpeed", &UIRotateAnimation::rotateSpeed);
}

void UIRotateAnimation::Awake() { initAngleZ = GetTransform().LocalEulerAngles().z; }

bool UIRotateAnimation::CheckInitState() const { return GetTransform().LocalEulerAngles().z == initAngleZ; }

Routine UIRotateAnimation::AnimateRoutine(bool, bool fromCurState, Callback<> endAction) {
    SpinAboutZ steps{EulerAnglesProperty(GetTransform()),
                     DelayLook{ScaleProperty(GetTransform()), hideUntilDelay, DelayLook::After::Remembered}, initAngleZ,
                     fromCurState, rotateSpeed, rotateSpeed * animTime};
    return AnimationRun::Spin(Timing(), std::move(steps), std::move(endAction), &animating);
}

}  // namespace Quorvel::Standard
