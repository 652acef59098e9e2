#include "game/screens/UIPulse.h"

#include "framework/animation/UIScaleAnimation.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Game {

using namespace Engine;

void UIPulse::OnEnable() {
    Quorvel::Standard::UIScaleAnimation* animation = GetComponent<Quorvel::Standard::UIScaleAnimation>();
    if (!animation) {
        Log::Error("UIPulse on '", Object().Path(), "' has no UIScaleAnimation to run");
        return;
    }
    StartRoutine(PulseRoutine(*animation));
}

Routine UIPulse::PulseRoutine(Quorvel::Standard::UIScaleAnimation& animation) {
    // The animation lives on this object: it outlives this routine, which ends when the object is hidden.
    for (bool back = false;; back = !back) {
        animation.StartAnimation(back, false);
        do {
            co_await NextFrame{};
        } while (animation.animating);
    }
}

}  // namespace Game
