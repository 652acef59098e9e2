#pragma once
// The steps of a timed run that tweens one property (see AnimationRun.h):
// optionally places the property at its start value when the run starts,
// treats the scale around the delay as its DelayLook says, and tweens.

#include "framework/animation/DelayLook.h"

namespace Quorvel::Standard {

template <typename Tween>
struct TweenSteps {
    Tween tween;
    DelayLook look;
    /// The property jumps to the start value at once, before any delay.
    bool placeAtStart = false;

    void Begin() const {
        if (placeAtStart) tween.property.Set(tween.from);
    }
    void BeforeDelay() { look.BeforeDelay(); }
    void AfterDelay() const { look.AfterDelay(); }
    void Apply(float t) const { tween.Apply(t); }
    void Finish() const { tween.Finish(); }
};

}  // namespace Quorvel::Standard
