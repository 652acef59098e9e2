#pragma once
// Blinks a UI element: its group opacity (the CanvasGroup on the same object)
// toggles between 0 and 1 every intervalTime seconds, for ever; the first
// toggle comes one interval after the start (after the delay, if any). An
// interval of 0 toggles every frame. reverse and hideUntilDelay are ignored and
// endAction is never called. Without a CanvasGroup the element does not blink
// and the error is logged.

#include <string_view>

#include "framework/animation/OpacityProperty.h"
#include "framework/animation/UIAnimation.h"

namespace Quorvel::Standard {

class UIBlinkAnimation final : public UIAnimation {
public:
    static constexpr std::string_view TypeName = "UIBlinkAnimation";

    /// Seconds between two toggles.
    float intervalTime = 0.0f;
    /// A run starts invisible (else visible).
    bool startFromTransparent = true;

    static void Describe(Engine::FieldList<UIBlinkAnimation>& f);

    Engine::Routine AnimateRoutine(bool reverse, bool fromCurState, Engine::Callback<> endAction) override;
    /// Always false: a blinking element has no resting state.
    [[nodiscard]] bool CheckInitState() const override { return false; }

protected:
    /// Finds the CanvasGroup and makes the element fully opaque.
    void Awake() override;

private:
    Engine::Routine BlinkRoutine(bool fromCurState);

    OpacityProperty opacity{nullptr};
};

}  // namespace Quorvel::Standard
