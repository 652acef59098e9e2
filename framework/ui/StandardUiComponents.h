#pragma once
// Makes the framework's UI components known to content loading by their type
// names: the screens and dialogs (LogoScreen, CautionScreen, the rate-app,
// settings and social screens), the widgets (ListIndicator, Underline) and the
// sprite atlas manager, with the engine's UI components they are built from.

namespace Quorvel::Standard {

/// Call before loading content that uses them; calling again does nothing.
void RegisterStandardUiComponents();

}  // namespace Quorvel::Standard
