#pragma once
// A button: a click (press and release over it) invokes every OnClick
// listener while it is interactable; content binds listeners with "onClick"
// (see EventBinding.h), code adds them to OnClick(). Its target graphic (the
// graphic on the same object unless content names another) is tinted with the normal colour,
// the pressed colour while the pointer holds it down, or the disabled colour
// while it is not interactable. A canvas group above it that is not
// interactable makes it not interactable as well.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/EventBinding.h"
#include "platform/core/Fields.h"
#include "platform/core/RefField.h"
#include "platform/graphics/Color.h"
#include "platform/ui/events/PointerClickHandler.h"
#include "platform/ui/events/PointerDownHandler.h"
#include "platform/ui/events/PointerUpHandler.h"
#include "platform/ui/widgets/Graphic.h"

namespace Engine {

class Button final : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    static constexpr std::string_view TypeName = "Button";
    static void Describe(FieldList<Button>& f);

    /// Listeners called on every click, in the order added.
    Event<>& OnClick() { return onClick; }

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// True when the button and every canvas group above it let it react.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* value);
    const Color& NormalColor() const { return normalColor; }
    void SetNormalColor(const Color& value);
    const Color& PressedColor() const { return pressedColor; }
    void SetPressedColor(const Color& value);
    const Color& DisabledColor() const { return disabledColor; }
    void SetDisabledColor(const Color& value);
    /// True while the pointer that went down on the button is held.
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

    /// Tints the target graphic for the current state; canvas groups call it when
    /// their interactable switch changes.
    void ApplyTint();

protected:
    void Awake() override;
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;

private:
    bool interactable;
    Ref<Graphic> targetGraphic;
    Color normalColor;
    Color pressedColor;
    Color disabledColor;
    Event<> onClick;
    EventBinding clickBindings;
    bool pressed = false;
};

}  // namespace Engine
