/*
 * Holds a group's opacity and input flags; a change of interactable is pushed down by re-tinting
 * the buttons below, while AllowsInteraction reads the flags by walking up from an object to the
 * root.
 */
#include "platform/ui/layout/CanvasGroup.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/layout/ComponentLookup.h"
#include "platform/ui/widgets/Button.h"

namespace Engine {

void CanvasGroup::Describe(FieldList<CanvasGroup>& f) {
    f.Field("alpha", &CanvasGroup::alpha, 1.0f).Range(0.0f, 1.0f);
    f.Field("interactable", &CanvasGroup::interactable, true);
    f.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts, true);
}

void CanvasGroup::SetAlpha(float value) { alpha = Clamp01(value); }

void CanvasGroup::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
    std::vector<Button*> buttons;
    Object().GetComponentsInChildren<Button>(buttons, true);
    for (Button* button : buttons) button->ApplyTint();
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const CanvasGroup* group = FindComponent<CanvasGroup>(t->Object());
        // One enabled, non-interactable group is enough to refuse; an interactable group further
        // down cannot lift that.
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}

}  // namespace Engine
