#pragma once
// Moves one property from a start value by a change over a run: at fraction t
// the property is from + delta * f(t), where f is the run's easing curve (t
// itself when the curve has no keys), and the run ends on the exact end value.

#include "framework/animation/AnimationCurve.h"

namespace Quorvel::Standard {

template <typename Property, typename Value>
struct PropertyTween {
    Property property;
    Value from;
    Value delta;
    Value to;
    /// Shared with the component; a run keeps the curve it started with.
    AnimationCurve curve;
    /// A reversed run that retraces the forward run's easing: f(t) = 1 - curve(1 - t).
    bool retrace = false;

    [[nodiscard]] float Ease(float t) const {
        if (!curve.HasKeys()) return t;
        return retrace ? 1.0f - curve.Evaluate(1.0f - t) : curve.Evaluate(t);
    }
    void Apply(float t) const { property.Set(from + delta * Ease(t)); }
    void Finish() const { property.Set(to); }
};

}  // namespace Quorvel::Standard
