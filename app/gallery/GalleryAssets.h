#pragma once
// The pictures the gallery's pages name, painted in code (the engine's
// painter) so that the gallery needs no picture files:
//   the sprite atlas "Gallery": white shapes that an image's colour tints
//   ("Gallery/Circle", "Gallery/Ring", "Gallery/Diamond", "Gallery/Star") and
//   a coloured badge shown as it is ("Gallery/Badge"), 64 x 64 pixels each;
//   the texture "GalleryTiles": 128 x 128 pixels of coloured tiles, for raw images.
// The framework's own pictures, "Standard/...", which the framework's pages
// show, come with the game's (Game::RegisterGameAssets); the identity
// service's country flags, "Flags", which the game does not use, are
// registered here for the identities page (FlagArt).

#include "platform/core/EngineContext.h"

namespace Gallery {

/// Registers the atlases, their sprites and the texture under the names above
/// in `context`, replacing what was registered under them there.
void RegisterGalleryAssets(Engine::EngineContext& context);

}  // namespace Gallery
