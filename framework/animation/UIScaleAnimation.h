#pragma once
// Grows or shrinks a UI element by deltaScale (added, not multiplied): a
// forward run goes from initScale to initScale + deltaScale (or, with
// scaleToInitScale, from initScale - deltaScale to initScale); a reversed run
// retraces the forward run's easing exactly; with fromCurState a run changes
// the scale by the same amount from the current scale and ends on the
// computed end. With hideUntilDelay a forward run keeps the element at scale 0
// through the delay; after a delay the scale is initScale, and the run's start
// and end are worked out then.

#include <string_view>

#include "framework/animation/AnimationCurve.h"
#include "framework/animation/UIAnimation.h"
#include "framework/animation/UIScaleAnimationInfo.h"
#include "platform/core/Math.h"

namespace Quorvel::Standard {

class UIScaleAnimation final : public UIAnimation {
public:
    static constexpr std::string_view TypeName = "UIScaleAnimation";

    /// A forward run ends at initScale instead of starting there.
    bool scaleToInitScale = false;
    /// Scale change of a forward run.
    Engine::Vec3 deltaScale{0.0f};
    /// Easing of the run; no keys = linear.
    AnimationCurve animCurve;
    /// The local scale at creation.
    Engine::Vec3 initScale{1.0f};

    static void Describe(Engine::FieldList<UIScaleAnimation>& f);

    Engine::Routine AnimateRoutine(bool reverse, bool fromCurState, Engine::Callback<> endAction) override;
    /// True when the local scale is initScale (squared distance below 1e-10).
    [[nodiscard]] bool CheckInitState() const override;

    /// The six timing and scale settings; the curve is shared.
    [[nodiscard]] UIScaleAnimationInfo GetInfo() const;
    /// Takes over the six settings of `info`.
    void SetInfo(const UIScaleAnimationInfo& info);

protected:
    /// Captures initScale.
    void Awake() override;
};

}  // namespace Quorvel::Standard
