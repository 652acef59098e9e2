#pragma once
// What a run does to its object's scale around its delay: optionally hides
// it (scale 0) before the wait, and afterwards leaves it, puts back the scale
// it had before the wait, or sets a given scale.

#include "framework/animation/ScaleProperty.h"
#include "platform/core/Math.h"

namespace Quorvel::Standard {

struct DelayLook {
    enum class After { Keep, Remembered, Given };

    ScaleProperty scale;
    /// Scale 0 while the delay is waited.
    bool hide = false;
    After after = After::Keep;
    /// The scale set after the delay with After::Given.
    Engine::Vec3 given{1.0f};
    /// The scale before the delay, written by BeforeDelay.
    Engine::Vec3 remembered{1.0f};

    void BeforeDelay() {
        remembered = scale.Get();
        if (hide) scale.Hide();
    }
    void AfterDelay() const {
        if (after == After::Remembered) scale.Set(remembered);
        if (after == After::Given) scale.Set(given);
    }
};

}  // namespace Quorvel::Standard
