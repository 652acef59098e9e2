#pragma once
// Makes the gallery's own pieces known to content loading: the components
// GalleryMenu, GalleryPage, HoldPressed and Gradient, and the pictures its
// pages name (see GalleryAssets.h). The engine's components come with the
// game's registration (Game::RegisterGameComponents), which every session does.

namespace Gallery {

/// Call before loading the gallery's content; calling again does no harm.
void RegisterGalleryComponents();

}  // namespace Gallery
