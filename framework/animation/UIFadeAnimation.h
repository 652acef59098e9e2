#pragma once
// Fades a UI element's group opacity (the CanvasGroup on the same object)
// back and forth between 0 and fadeOutValue: one pass lasts animTime seconds,
// and the run ends, showing the end opacity and calling endAction, after
// repeatNum passes towards the end (with the passes back in between); with
// repeatNum 0 it swings for ever. reverse swaps the start and end opacity;
// fromCurState keeps the current opacity through the delay. The delay follows
// useRealTime, but the fade itself always advances in scaled game time, so it
// holds while the game is paused. An animTime of 0 (or less) makes every pass
// instant. Without a CanvasGroup the element does not fade and the error is
// logged.

#include <string_view>

#include "framework/animation/OpacityProperty.h"
#include "framework/animation/UIAnimation.h"

namespace Quorvel::Standard {

class UIFadeAnimation final : public UIAnimation {
public:
    static constexpr std::string_view TypeName = "UIFadeAnimation";

    /// The opacity at the visible end of the swing.
    float fadeOutValue = 1.0f;
    /// A run fades in from 0 (else it fades out from fadeOutValue).
    bool startFromTransparent = false;
    /// Passes towards the end opacity before the run ends; 0 = never ends.
    int repeatNum = 0;

    static void Describe(Engine::FieldList<UIFadeAnimation>& f);

    Engine::Routine AnimateRoutine(bool reverse, bool fromCurState, Engine::Callback<> endAction) override;
    /// Always false.
    [[nodiscard]] bool CheckInitState() const override { return false; }

protected:
    /// Finds the CanvasGroup and makes the element fully opaque.
    void Awake() override;

private:
    Engine::Routine FadeRoutine(bool reverse, bool fromCurState, Engine::Callback<> endAction);

    OpacityProperty opacity{nullptr};
};

}  // namespace Quorvel::Standard
