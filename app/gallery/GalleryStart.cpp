/*
 * Builds either a running gallery session or just the list of its pages. Both ways register the
 * components and assets first and read the pages while a context that knows them is active.
 * StartGallery hands the session out only after the menu is filled and the requested page is open;
 * a failure before that returns an error and destroys the session.
 */
#include "app/gallery/GalleryStart.h"

#include "app/gallery/GalleryAssets.h"
#include "app/gallery/GalleryComponents.h"
#include "app/gallery/GalleryMenu.h"
#include "game/GameAssets.h"
#include "game/GameComponents.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/EngineContext.h"

namespace Gallery {

using namespace Engine;

Result<std::unique_ptr<Game::GameSession>> StartGallery(Game::SessionSettings settings, const std::string& page) {
    RegisterGalleryComponents();
    // `settings` is the function's own copy, so these overrides do not reach the caller's.
    settings.registerAssets = RegisterGalleryAssets;
    settings.sceneName = GallerySceneName;
    settings.gameRules = false;
    auto created = Game::GameSession::Create(settings);
    if (!created) return Error{"cannot load the gallery: " + created.ErrorText()};
    // Declared before `active`, so on every return below `active` is destroyed before the session
    // whose context it was given.
    std::unique_ptr<Game::GameSession> session = std::move(created.Value());
    // The pages are read and the menu's objects created inside the session's context.
    ActiveContext active(session->Context());
    GalleryMenu* menu = session->GetScene().FindObjectOfType<GalleryMenu>(true);
    if (!menu) return Error{"cannot load the gallery: its scene has no GalleryMenu"};
    auto pages = FindGalleryPages(session->Library());
    if (!pages) return Error{"cannot load the gallery: " + pages.ErrorText()};
    menu->SetPages(std::move(pages.Value()));
    // Open searches the pages that SetPages stored, so it has to come second; an empty name leaves
    // the menu showing.
    if (!page.empty() && !menu->Open(page)) return Error{NoSuchPage(page, menu->Pages())};
    return session;
}

Result<std::vector<GalleryEntry>> ListGalleryPages(const std::filesystem::path& contentDir, const std::string& page) {
    Game::RegisterGameComponents();
    RegisterGalleryComponents();
    // The pages are read in a context of their own that knows the pictures they name.
    EngineContext context;
    Game::RegisterGameAssets(context);
    RegisterGalleryAssets(context);
    ActiveContext active(context);
    ContentLibrary library(contentDir);
    auto pages = FindGalleryPages(library);
    if (!pages) return Error{"cannot load the gallery: " + pages.ErrorText()};
    if (!page.empty() && !FindPage(pages.Value(), page)) return Error{NoSuchPage(page, pages.Value())};
    return pages;
}

}  // namespace Gallery
