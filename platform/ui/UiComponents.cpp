/*
 * Ties the UI component types to content loading by handing each one to RegisterComponent as a
 * template argument. The function keeps no state of its own, so its promise that a second call
 * does nothing rests on RegisterComponent. A further type needs its include above and a line in
 * the list.
 */
#include "platform/ui/UiComponents.h"

#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerEvents.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasGroup.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/RawImage.h"
#include "platform/ui/widgets/Shadow.h"
#include "platform/ui/widgets/Text.h"

namespace Engine {

void RegisterUiComponents() {
    RegisterComponent<RectTransform>();
    RegisterComponent<Canvas>();
    RegisterComponent<CanvasScaler>();
    RegisterComponent<CanvasGroup>();
    RegisterComponent<Image>();
    RegisterComponent<RawImage>();
    RegisterComponent<Text>();
    RegisterComponent<Shadow>();
    RegisterComponent<Button>();
    RegisterComponent<PointerEvents>();
    RegisterComponent<EventSystem>();
    RegisterComponent<GridLayoutGroup>();
}

}  // namespace Engine
