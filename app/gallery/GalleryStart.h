#pragma once
// Starts the gallery: its scene loaded through a game session (without the
// game's content rules, as it is no game), its menu filled with the pages.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/gallery/GalleryPages.h"
#include "game/session/GameSession.h"
#include "platform/core/Result.h"

namespace Gallery {

/// The gallery scene's template name (gallery/Gallery.json in the content folder).
inline constexpr const char* GallerySceneName = "Gallery";

/// Loads the gallery from `settings.contentDir`, with the settings' store and
/// device answers (the scene, its rules and assets are the gallery's), and
/// lists its pages in the menu; with a `page` name, opens that page. The error
/// is a line to show as it is: the scene or a page does not load, or no page
/// has the name given (the error then lists the pages).
Engine::Result<std::unique_ptr<Game::GameSession>> StartGallery(Game::SessionSettings settings, const std::string& page = {});

/// The pages of the gallery in `contentDir`, without a session (for listing
/// them where no window can show them). With a `page` name, fails as
/// StartGallery does when no page has it.
Engine::Result<std::vector<GalleryEntry>> ListGalleryPages(const std::filesystem::path& contentDir, const std::string& page = {});

}  // namespace Gallery
