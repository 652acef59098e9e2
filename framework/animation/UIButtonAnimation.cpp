/*
 * Drives a button's pressed look with two independent routines: a short shrink started by pointer
 * down, and a hold that reapplies the look every frame. Awake captures the scale and shadow
 * offsets that later restores go back to, so it has to see the button unpressed. Pointer up ends
 * the shrink, ReleaseClicked ends the hold, and OnDisable ends both.
 */
#include "framework/animation/UIButtonAnimation.h"

#include <algorithm>

#include "framework/services/DeviceManager.h"
#include "framework/util/BehaviourExtensions.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Graphic.h"
#include "platform/ui/widgets/Shadow.h"

namespace Quorvel::Standard {

using namespace Engine;

void UIButtonAnimation::Describe(FieldList<UIButtonAnimation>& f) {
    f.Field("decreaseScale", &UIButtonAnimation::decreaseScale, 0.05f);
    f.Field("playButtonSound", &UIButtonAnimation::playButtonSound, true);
    f.Field("decreaseShadow", &UIButtonAnimation::decreaseShadow, true);
    f.Field("clickedShadowDist", &UIButtonAnimation::clickedShadowDist);
}

void UIButtonAnimation::Awake() {
    button = GetComponent<Button>();
    initScale = GetTransform().LocalScale();
    // A scale of 1 less the default 0.05 gives 0.95; a scale of 0.03 would give -0.02, which the
    // loop below raises to 0.
    clickedScale = initScale - Vec3(decreaseScale);
    // A component that starts at or above 0 stops at 0: below it the button would show mirrored.
    for (int i = 0; i < 3; ++i) {
        if (initScale[i] >= 0.0f) clickedScale[i] = std::max(clickedScale[i], 0.0f);
    }
    std::vector<Shadow*> found;
    Object().GetComponentsInChildren<Shadow>(found);
    shadows.assign(found.begin(), found.end());
    // Filled in the same order as shadows, so index i in both lists means the same shadow. Change
    // the two lists together.
    initShadowDistances.clear();
    for (const Shadow* shadow : found) initShadowDistances.push_back(shadow->EffectDistance());
}

void UIButtonAnimation::OnPointerDown(const PointerEventData&) {
    if (playButtonSound) DeviceManager::Vibrate(PressVibration);
    BehaviourExtensions::RestartRoutine(*this, scaleRoutine, ScaleRoutine());
}

void UIButtonAnimation::OnPointerUp(const PointerEventData&) {
    // The shrink has to stop before the scale is restored, or its next frame would shrink the
    // button again.
    BehaviourExtensions::SafeStopRoutine(*this, scaleRoutine);
    GetTransform().SetLocalScale(initScale);
    RestoreShadows();
}

void UIButtonAnimation::StayClicked() {
    BehaviourExtensions::RestartRoutine(*this, stayClickedRoutine, StayClickedRoutine());
}

void UIButtonAnimation::ReleaseClicked() {
    SetTint(false);
    GetTransform().SetLocalScale(initScale);
    BehaviourExtensions::SafeStopRoutine(*this, stayClickedRoutine);
}

void UIButtonAnimation::OnDisable() {
    // Deactivation ends both routines; without this the button would come back shrunk or pressed-coloured.
    const bool held = !stayClickedRoutine.Empty();
    BehaviourExtensions::SafeStopRoutine(*this, scaleRoutine);
    BehaviourExtensions::SafeStopRoutine(*this, stayClickedRoutine);
    GetTransform().SetLocalScale(initScale);
    RestoreShadows();
    // held was read before the handles were stopped, while it could still tell whether a hold was
    // on. Without a hold the tint is left alone, so a colour set elsewhere survives.
    if (held) SetTint(false);
}

Routine UIButtonAnimation::ScaleRoutine() {
    float elapsed = 0.0f;
    while (true) {
        // Halfway, at 0.05 s, the fraction is 0.5, and a scale going from 1 to 0.95 stands at
        // 0.975. Unscaled time keeps the press responsive while the game is paused.
        const float fraction = elapsed / PressTime;
        GetTransform().SetLocalScale(initScale + (clickedScale - initScale) * fraction);
        if (decreaseShadow) SetShadowDistances(fraction);
        co_await NextFrame{};
        elapsed += Time::UnscaledDeltaTime();
        if (elapsed >= PressTime) co_return;
    }
}

Routine UIButtonAnimation::StayClickedRoutine() {
    while (true) {
        // Repeated every frame because other code resets the look: a pointer release during a
        // hold, for one, restores initScale, and the next pass shrinks the button again.
        SetTint(true);
        GetTransform().SetLocalScale(clickedScale);
        co_await NextFrame{};
    }
}

void UIButtonAnimation::SetShadowDistances(float fraction) {
    for (std::size_t i = 0; i < shadows.size(); ++i) {
        const Vec2& from = initShadowDistances[i];
        // An offset of (0, -4) moving towards (0, 0) is at (0, -2) for a fraction of 0.5. A shadow
        // that no longer exists is skipped but keeps its slot, so the indices still match.
        if (Shadow* shadow = shadows[i].Get()) shadow->SetEffectDistance(from + (clickedShadowDist - from) * fraction);
    }
}

void UIButtonAnimation::RestoreShadows() {
    for (std::size_t i = 0; i < shadows.size(); ++i) {
        if (Shadow* shadow = shadows[i].Get()) shadow->SetEffectDistance(initShadowDistances[i]);
    }
}

// Does nothing when the object has no Button or the button has no target graphic; the scale part
// of the pressed look works without either.
void UIButtonAnimation::SetTint(bool pressedColor) {
    if (!button) return;
    if (Graphic* graphic = button->TargetGraphic()) graphic->SetTintColor(pressedColor ? button->PressedColor() : button->NormalColor());
}

}  // namespace Quorvel::Standard
