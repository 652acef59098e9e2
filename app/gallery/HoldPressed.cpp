/*
 * Checks its object's button on each update and sends a default pointer-down event when it is not
 * pressed.
 */
#include "app/gallery/HoldPressed.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/Button.h"

namespace Gallery {

using namespace Engine;

void HoldPressed::Update() {
    Button* button = GetComponent<Button>();
    if (button && !button->IsPressed()) button->OnPointerDown(PointerEventData{});
}

}  // namespace Gallery
