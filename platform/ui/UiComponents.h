#pragma once
// Makes the UI components known to content loading by their type names.

namespace Engine {

/// Registers RectTransform, Canvas, CanvasScaler, CanvasGroup, Image, RawImage,
/// Text, Shadow, Button, PointerEvents, EventSystem and GridLayoutGroup. Call
/// once before loading content that uses them; calling again does nothing.
/// Registering Text loads the default font (see Font::SetDefaultFiles).
void RegisterUiComponents();

}  // namespace Engine
