#pragma once
// The gallery's pages: every template in the content folder's gallery/pages
// folder, each with a GalleryPage at its root. Adding a page is adding a file
// there; the page itself says its title and its place in the menu.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/core/Template.h"

namespace Engine {
class ContentLibrary;
}

namespace Gallery {

/// The folder of the pages, relative to the content folder.
inline constexpr std::string_view PagesFolder = "gallery/pages";

struct GalleryEntry {
    /// The template's name (its file's stem), as --gallery-page takes it.
    std::string name;
    std::string title;
    std::string summary;
    int order = 0;
    Engine::TemplateRef content;
};

/// Loads the pages of `library` and returns them in the menu's order: by
/// order, then title, then name. Fails, naming the file, when a page does not
/// load or has no GalleryPage at its root, and when there is no page at all.
Engine::Result<std::vector<GalleryEntry>> FindGalleryPages(Engine::ContentLibrary& library);

/// The entry named `name`, or nullptr.
[[nodiscard]] const GalleryEntry* FindPage(const std::vector<GalleryEntry>& pages, std::string_view name);

/// The error for a page name that none of `pages` has; it lists their names.
std::string NoSuchPage(std::string_view name, const std::vector<GalleryEntry>& pages);

}  // namespace Gallery
