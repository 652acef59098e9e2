#pragma once
// Makes the framework's UI components known to content loading by their type
// names: the screens and dialogs (LogoScreen, CautionScreen, the rate-app,
// settings and social screens), the widgets (ListIndicator, Underline), the
// sprite atlas manager and the screen-class adapters, with the engine's UI
// components and the animations (the dialogs' buttons press in) they are built from.

namespace Quorvel::Standard {

/// Call before loading content that uses them; calling again does nothing.
void RegisterStandardUiComponents();

}  // namespace Quorvel::Standard
