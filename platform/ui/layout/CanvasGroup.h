#pragma once
// Group opacity of a UI element: its alpha multiplies the opacity of the
// element and of everything below it (groups below multiply further). The
// group can also make its elements ignore the pointer (blocksRaycasts) or
// keep their buttons from reacting (interactable).

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Engine {

class SceneObject;

class CanvasGroup final : public Component {
public:
    static constexpr std::string_view TypeName = "CanvasGroup";
    static void Describe(FieldList<CanvasGroup>& f);

    /// Opacity 0..1 applied to the element and its children.
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    /// Buttons below take their disabled look at once.
    void SetInteractable(bool value);
    /// When false, hit tests pass through the element and its children.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    /// False when an enabled group on `object` or above it is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

private:
    float alpha;
    bool interactable;
    bool blocksRaycasts;
};

}  // namespace Engine
