#pragma once
// A copy of a UIScaleAnimation's settings, to hand them from one animation to
// another. The curve is shared with the animation it came from, not copied.

#include "framework/animation/AnimationCurve.h"
#include "platform/core/Math.h"

namespace Quorvel::Standard {

struct UIScaleAnimationInfo {
    bool useRealTime = true;
    float delayTime = 0.0f;
    float animTime = 0.0f;
    bool scaleToInitScale = false;
    Engine::Vec3 deltaScale{0.0f};
    AnimationCurve animCurve;
};

}  // namespace Quorvel::Standard
