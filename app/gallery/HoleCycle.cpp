/*
 * Computes the scale afresh from the elapsed time on each update, so a long frame cannot overshoot
 * the target. Start applies the phase before any time has passed.
 */
#include "app/gallery/HoleCycle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Gallery {

using namespace Engine;

void HoleCycle::Describe(FieldList<HoleCycle>& f) {
    f.Field("targetScale", &HoleCycle::targetScale, 3.2f).Range(0.01f, 100.0f);
    f.Field("speed", &HoleCycle::speed, 10.0f).Range(0.01f, 1000.0f);
    f.Field("holdTime", &HoleCycle::holdTime, 1.2f).Range(0.0f, 100.0f);
    f.Field("pauseTime", &HoleCycle::pauseTime, 0.6f).Range(0.0f, 100.0f);
    f.Field("phase", &HoleCycle::phase, 0.0f);
}

float HoleCycle::ScaleAt(float time) const {
    // With the defaults a change takes 3.2 / 10 = 0.32 s and the period is 0.64 + 1.2 + 0.6 = 2.44
    // s.
    const float change = targetScale / speed;
    const float period = 2.0f * change + holdTime + pauseTime;
    float t = std::fmod(time, period);
    // fmod keeps the sign of `time`: -0.5 becomes 1.94 here, which falls in the closed pause
    // starting at 1.84.
    if (t < 0.0f) t += period;
    if (t < change) return speed * t;
    t -= change;
    if (t < holdTime) return targetScale;
    t -= holdTime;
    if (t < change) return targetScale - speed * t;
    return 0.0f;
}

void HoleCycle::Start() { Apply(); }

void HoleCycle::Update() {
    elapsed += Time::DeltaTime();
    Apply();
}

void HoleCycle::Apply() {
    Transform& transform = GetTransform();
    const float s = ScaleAt(phase + elapsed);
    transform.SetLocalScale({s, transform.LocalScale().y, s});
}

}  // namespace Gallery
