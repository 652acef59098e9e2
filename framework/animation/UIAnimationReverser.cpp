/*
 * Applies one command, reverse or reset, to a list of UI animations, skipping entries whose
 * reference is empty.
 */
#include "framework/animation/UIAnimationReverser.h"

#include "platform/core/SceneObject.h"

namespace Quorvel::Standard {

using namespace Engine;

void UIAnimationReverser::Describe(FieldList<UIAnimationReverser>& f) { f.Field("animations", &UIAnimationReverser::animations); }

void UIAnimationReverser::StartAnimation() {
    for (const Ref<UIAnimation>& entry : animations) {
        if (UIAnimation* animation = entry.Get()) animation->StartAnimation(true, false);
    }
}

void UIAnimationReverser::StopAnimation() {
    for (const Ref<UIAnimation>& entry : animations) {
        if (UIAnimation* animation = entry.Get()) {
            SceneObject& object = animation->Object();
            // The whole object is switched off and on, so its other components and active children
            // go through disable and enable too, not just the listed animation.
            object.SetActive(false);
            object.SetActive(true);
        }
    }
}

}  // namespace Quorvel::Standard
