/*
 * Toggles a CanvasGroup's opacity from an endless coroutine. Awake looks the group up once, and
 * each run checks that it was found before touching the opacity. Since the loop has no exit, a run
 * ends only by being replaced or by deactivation, which is why AnimateRoutine drops the callback.
 */
#include "framework/animation/UIBlinkAnimation.h"

#include <algorithm>

#include "framework/animation/AnimationClock.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Quorvel::Standard {

using namespace Engine;

void UIBlinkAnimation::Describe(FieldList<UIBlinkAnimation>& f) {
    f.Base<UIAnimation>();
    f.Field("intervalTime", &UIBlinkAnimation::intervalTime).Range(0.0f, 600.0f);
    f.Field("startFromTransparent", &UIBlinkAnimation::startFromTransparent, true);
}

void UIBlinkAnimation::Awake() {
    opacity = OpacityProperty(GetComponent<CanvasGroup>());
    if (!opacity.Present()) {
        Log::Error("UIBlinkAnimation on '", Object().Path(), "' has no CanvasGroup on its object: it cannot blink");
        return;
    }
    opacity.Set(1.0f);
}

Routine UIBlinkAnimation::AnimateRoutine(bool, bool fromCurState, Callback<>) { return BlinkRoutine(fromCurState); }

Routine UIBlinkAnimation::BlinkRoutine(bool fromCurState) {
    if (!opacity.Present()) {
        Log::Error("UIBlinkAnimation on '", Object().Path(), "' does not blink: there is no CanvasGroup on its object");
        co_return;
    }
    if (fromCurState) {
        // Continues from the opacity already shown, raising a negative value to 0 so that the
        // first toggle reads it as invisible.
        opacity.Set(std::max(opacity.Get(), 0.0f));
    } else {
        opacity.Set(startFromTransparent ? 0.0f : 1.0f);
    }
    if (delayTime != 0.0f) co_await AnimationClock::Wait(delayTime, useRealTime);
    while (true) {
        co_await AnimationClock::Wait(intervalTime, useRealTime);
        // Only exactly 0 counts as invisible, so a run that began at 0.4 goes to 0 first and then
        // to 1. The exact comparison works because the toggle itself writes nothing but 0 and 1.
        opacity.Set(opacity.Get() == 0.0f ? 1.0f : 0.0f);
    }
}

}  // namespace Quorvel::Standard
