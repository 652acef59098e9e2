#pragma once
// Turns a UI element about the screen axis at rotateSpeed degrees per second
// of real time (the x and y angles held at 0). A run starts at initAngleZ
// (the z angle at creation), or at the current z angle with fromCurState.
// With animTime 0 it turns until replaced or deactivated; a finite run ends on
// the absolute angle rotateSpeed * animTime and calls endAction. The elapsed
// time follows useRealTime; the turning itself always uses real time. With
// hideUntilDelay the element is hidden through the delay and gets its scale
// back afterwards. reverse is ignored. The angle is kept in [0, 360).

#include <string_view>

#include "framework/animation/UIAnimation.h"

namespace Quorvel::Standard {

class UIRotateAnimation final : public UIAnimation {
public:
    static constexpr std::string_view TypeName = "UIRotateAnimation";

    /// Degrees per second about the screen (z) axis.
    float rotateSpeed = 0.0f;
    /// The local z Euler angle at creation, in degrees.
    float initAngleZ = 0.0f;

    static void Describe(Engine::FieldList<UIRotateAnimation>& f);

    Engine::Routine AnimateRoutine(bool reverse, bool fromCurState, Engine::Callback<> endAction) override;
    /// True when the local z angle equals initAngleZ exactly.
    [[nodiscard]] bool CheckInitState() const override;

protected:
    /// Captures initAngleZ.
    void Awake() override;
};

}  // namespace Quorvel::Standard
