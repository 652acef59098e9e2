#pragma once
// Makes the gallery's own components known to content loading: GalleryMenu,
// GalleryPage, HoldPressed, Gradient, OverlayDialog, SavedDataPanel,
// DevicePanel, SoundPanel and VideoPanel. The pictures its pages name are
// registered per engine context (see GalleryAssets.h). The engine's components
// come with the game's registration (Game::RegisterGameComponents), which
// every session does; the video player, which the game's own screens do not
// use, is registered here too.

namespace Gallery {

/// Call before loading the gallery's content; calling again does no harm.
void RegisterGalleryComponents();

}  // namespace Gallery
