#pragma once
// Grows or shrinks its object by DeltaScale (added, not multiplied): a forward
// run goes from InitScale to InitScale + DeltaScale (or, with
// ScaleToInitScale, from InitScale - DeltaScale to InitScale). A reversed run
// retraces the forward run's easing exactly. With HideUntilDelay a forward
// run keeps the object at scale 0 through the delay, then at its start scale.

#include <string_view>

#include "framework/animation/AnimationCurve.h"
#include "framework/animation/SimpleAnimation.h"

namespace Quorvel::Standard {

class SimpleScaleAnimation final : public SimpleAnimation {
public:
    static constexpr std::string_view TypeName = "SimpleScaleAnimation";

    /// A forward run ends at InitScale instead of starting there.
    bool ScaleToInitScale = false;
    /// Scale change of a forward run.
    Engine::Vec3 DeltaScale{0.0f};
    /// Easing of the run; no keys = linear.
    AnimationCurve AnimCurve;

    static void Describe(Engine::FieldList<SimpleScaleAnimation>& f);

    Engine::Routine AnimateRoutine(bool reverse, Engine::Callback<> endAction) override;
};

}  // namespace Quorvel::Standard
