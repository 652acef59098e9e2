/*
 * Turns the templates of the pages folder into a sorted list of entries and looks entries up in
 * such a list by name. FindGalleryPages stops at the first template that fails, so a caller gets
 * either the full list or an error. The two lookup helpers work on that list alone and load
 * nothing.
 */
#include "app/gallery/GalleryPages.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "app/gallery/GalleryPage.h"
#include "platform/content/ContentLibrary.h"

namespace Gallery {

using namespace Engine;

namespace {

/// True when `file` lies directly in the pages folder of the content folder `root`.
bool InPagesFolder(const std::filesystem::path& root, const std::filesystem::path& file) {
    return file.parent_path().lexically_relative(root) == std::filesystem::path(PagesFolder);
}

}  // namespace

Result<std::vector<GalleryEntry>> FindGalleryPages(ContentLibrary& library) {
    std::vector<GalleryEntry> pages;
    for (const std::string& name : library.Names()) {
        const std::filesystem::path file = library.FileOf(name);
        // Skipped before Get, so a template outside the folder cannot make the listing fail.
        if (!InPagesFolder(library.Root(), file)) continue;
        Result<TemplateRef> loaded = library.Get(name);
        if (!loaded) return Error{"cannot load the gallery page '" + name + "': " + loaded.ErrorText()};
        const SceneObject* root = loaded.Value()->Root();
        const GalleryPage* page = root ? root->GetComponent<GalleryPage>() : nullptr;
        if (!page) return Error{file.string() + ": a gallery page needs a GalleryPage at its root"};
        pages.push_back({name, page->title, page->summary, page->order, loaded.Value()});
    }
    if (pages.empty()) {
        return Error{(library.Root() / PagesFolder).string() + ": no gallery pages (*.json) in the content folder"};
    }
    std::sort(pages.begin(), pages.end(), [](const GalleryEntry& a, const GalleryEntry& b) {
        // The name decides between equal orders and titles, since std::sort does not keep equal
        // elements in their former order.
        return std::tie(a.order, a.title, a.name) < std::tie(b.order, b.title, b.name);
    });
    return pages;
}

const GalleryEntry* FindPage(const std::vector<GalleryEntry>& pages, std::string_view name) {
    const auto found = std::find_if(pages.begin(), pages.end(), [name](const GalleryEntry& page) { return page.name == name; });
    // The pointer leads into `pages` itself and holds only while that vector lives unchanged.
    return found == pages.end() ? nullptr : &*found;
}

std::string NoSuchPage(std::string_view name, const std::vector<GalleryEntry>& pages) {
    std::string list;
    for (const GalleryEntry& page : pages) list += (list.empty() ? "" : ", ") + page.name;
    return "no gallery page '" + std::string(name) + "'; the pages are: " + list;
}

}  // namespace Gallery
