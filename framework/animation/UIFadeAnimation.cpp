/*
 * Swings the opacity of a CanvasGroup between two ends in one coroutine that moves a step each
 * frame. Awake has to find the group before a run starts, because FadeRoutine ends at once without
 * it. The current pass, the time spent in it and the count of passes are locals of the coroutine,
 * so the component itself holds only the settings and the opacity handle.
 */
#include "framework/animation/UIFadeAnimation.h"

#include <algorithm>
#include <utility>

#include "framework/animation/AnimationClock.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace Quorvel::Standard {

using namespace Engine;

void UIFadeAnimation::Describe(FieldList<UIFadeAnimation>& f) {
    f.Base<UIAnimation>();
    f.Field("fadeOutValue", &UIFadeAnimation::fadeOutValue, 1.0f).Range(0.0f, 1.0f);
    f.Field("startFromTransparent", &UIFadeAnimation::startFromTransparent);
    f.Field("repeatNum", &UIFadeAnimation::repeatNum);
}

void UIFadeAnimation::Awake() {
    opacity = OpacityProperty(GetComponent<CanvasGroup>());
    if (!opacity.Present()) {
        Log::Error("UIFadeAnimation on '", Object().Path(), "' has no CanvasGroup on its object: it cannot fade");
        return;
    }
    opacity.Set(1.0f);
}

Routine UIFadeAnimation::AnimateRoutine(bool reverse, bool fromCurState, Callback<> endAction) {
    return FadeRoutine(reverse, fromCurState, std::move(endAction));
}

Routine UIFadeAnimation::FadeRoutine(bool reverse, bool fromCurState, Callback<> endAction) {
    if (!opacity.Present()) {
        Log::Error("UIFadeAnimation on '", Object().Path(), "' does not fade: there is no CanvasGroup on its object");
        co_return;
    }
    float start = startFromTransparent ? 0.0f : fadeOutValue;
    float end = startFromTransparent ? fadeOutValue : 0.0f;
    if (reverse) std::swap(start, end);
    // A kept current opacity lasts only through the delay; the first step of the loop writes over
    // it.
    opacity.Set(fromCurState ? std::max(opacity.Get(), 0.0f) : start);
    if (delayTime != 0.0f) co_await AnimationClock::Wait(delayTime, useRealTime);

    // from and to trade places after each pass while start and end stay fixed, so to == end tells
    // a pass towards the end from a pass back.
    float from = start;
    float to = end;
    float elapsed = 0.0f;
    int passes = 0;
    // A pass of no length is over on the frame it begins (0 / 0 would be no opacity at all).
    const bool instant = !(animTime > 0.0f);
    while (true) {
        opacity.Set(instant ? to : from + (to - from) * Clamp01(elapsed / animTime));
        if (instant || elapsed > animTime) {
            // With repeatNum 2 the run goes to the end, back, and to the end again: three passes,
            // two of them counted. With 0 the test stops before the counter, which then never
            // grows.
            if (repeatNum != 0 && to == end && ++passes >= repeatNum) {
                endAction.Invoke();
                co_return;
            }
            // The overshoot carries into the next pass to keep the rhythm even: with animTime 0.5
            // and elapsed 0.52, the next pass starts at 0.02.
            elapsed = instant ? 0.0f : elapsed - animTime;
            from = from == start ? end : start;
            to = to == start ? end : start;
        }
        co_await NextFrame{};
        elapsed += AnimationClock::FrameTime(false);
    }
}

}  // namespace Quorvel::Standard
