/*
 * Keeps the pressed and interactable state of a button and turns it into a tint. The setters and
 * the press and release handlers change the state first and then call ApplyTint, which picks the
 * colour afresh from what holds at that moment. A click leaves the state alone and only invokes
 * the listeners.
 */
#include "platform/ui/widgets/Button.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/layout/CanvasGroup.h"

namespace Engine {

void Button::Describe(FieldList<Button>& f) {
    f.Field("interactable", &Button::interactable, true);
    f.Field("targetGraphic", &Button::targetGraphic);
    f.Field("normalColor", &Button::normalColor, Color::White());
    f.Field("pressedColor", &Button::pressedColor, Color(0.784f, 0.784f, 0.784f, 1.0f));
    f.Field("disabledColor", &Button::disabledColor, Color(0.784f, 0.784f, 0.784f, 0.5f));
    f.Field("onClick", &Button::clickBindings);
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    clickBindings.Connect(onClick);
}

void Button::OnDisable() {
    pressed = false;
    // Set directly, since ApplyTint would choose the disabled colour for a button that is not
    // interactable.
    if (Graphic* graphic = targetGraphic.Get()) graphic->SetTintColor(normalColor);
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Object()); }

void Button::SetInteractable(bool value) {
    interactable = value;
    // Drops a press in progress, so switching back on does not bring the pressed colour back.
    if (!value) pressed = false;
    ApplyTint();
}

void Button::SetTargetGraphic(Graphic* value) {
    // The graphic given up returns to white, which leaves its own colour unchanged when multiplied
    // in.
    if (Graphic* previous = targetGraphic.Get(); previous && previous != value) previous->SetTintColor(Color::White());
    targetGraphic = value;
    ApplyTint();
}

void Button::SetNormalColor(const Color& value) {
    normalColor = value;
    ApplyTint();
}

void Button::SetPressedColor(const Color& value) {
    pressedColor = value;
    ApplyTint();
}

void Button::SetDisabledColor(const Color& value) {
    disabledColor = value;
    ApplyTint();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    // Cleared without asking IsInteractable, so a button disabled during a press does not stay
    // pressed.
    pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::ApplyTint() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    if (!IsInteractable()) {
        graphic->SetTintColor(disabledColor);
    } else {
        graphic->SetTintColor(pressed ? pressedColor : normalColor);
    }
}

}  // namespace Engine
