#pragma once
// Makes the framework's UI components known to content loading by their type
// names: LogoScreen and CautionScreen, with the engine's UI components and
// the animations (the dialogs' buttons press in) they are built from.

namespace Quorvel::Standard {

/// Call before loading content that uses them; calling again does nothing.
void RegisterStandardUiComponents();

}  // namespace Quorvel::Standard
