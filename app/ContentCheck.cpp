/*
 * Collects problem texts in one list, first from the game's rules and then from the gallery's
 * needs, and groups them at the end. The folder overload sets up a temporary engine context and
 * library, then hands over to the library overload, which does the checking. Both register the
 * component types before they touch content, so on the folder path registration runs twice.
 */
#include "app/ContentCheck.h"

#include <algorithm>
#include <string>

#include "app/gallery/GalleryAssets.h"
#include "app/gallery/GalleryComponents.h"
#include "app/gallery/GalleryMenu.h"
#include "app/gallery/GalleryPages.h"
#include "app/gallery/GalleryStart.h"
#include "game/GameAssets.h"
#include "game/GameComponents.h"
#include "game/content/ContentRules.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/EngineContext.h"

namespace App {

using namespace Engine;

namespace {

bool HasMenu(const Template& scene) {
    const std::vector<SceneObject*>& roots = scene.Roots();
    return std::any_of(roots.begin(), roots.end(),
                       [](const SceneObject* root) { return root->GetComponentInChildren<Gallery::GalleryMenu>(true) != nullptr; });
}

}  // namespace

ContentReport CheckContent(ContentLibrary& library) {
    Game::RegisterGameComponents();
    Gallery::RegisterGalleryComponents();
    std::vector<std::string> problems = Game::CheckGameContent(library);
    // An unreadable folder is one problem, reported already.
    if (library.FolderError().empty() && !library.Names().empty()) {
        // A missing scene and a scene without a menu get different messages; a scene that exists
        // but does not load adds none here.
        if (!library.Has(Gallery::GallerySceneName)) {
            problems.push_back(library.Root().string() + ": no scene '" + Gallery::GallerySceneName + "' (" +
                               Gallery::GallerySceneName + ".json), the one --gallery starts from");
        } else if (Result<TemplateRef> scene = library.Get(Gallery::GallerySceneName); scene && !HasMenu(*scene.Value())) {
            problems.push_back(library.FileOf(Gallery::GallerySceneName).string() + ": the gallery's scene has no GalleryMenu");
        }
        // Looked up even when the scene is at fault, so one check reports both.
        if (auto pages = Gallery::FindGalleryPages(library); !pages) problems.push_back(pages.ErrorText());
    }
    return ContentReport{library.Names().size(), GroupContentProblems(problems)};
}

ContentReport CheckContent(const std::filesystem::path& folder) {
    Game::RegisterGameComponents();
    Gallery::RegisterGalleryComponents();
    // Content is read in an engine context that knows the pictures it may name,
    // and whose packed texts are those of the folder checked.
    EngineContext context;
    Game::RegisterGameAssets(context);
    Gallery::RegisterGalleryAssets(context);
    ActiveContext active(context);
    ContentLibrary library(folder);
    // Declared after the context and the library, so it is destroyed before either of them.
    ProvidedService<ContentLibrary> provided{context, library};
    return CheckContent(library);
}

}  // namespace App
