#pragma once
// Runs the gallery scene. The menu holds one entry per page (a copy of the
// entry template, its "Title" and "Summary" texts filled in); a click on an
// entry opens that page: the page's roots that are UI elements (they have a
// RectTransform) are copied into the page area, its other roots (3D pieces)
// into the scene, and the header shows the page's title and the back button.
// The back button and the back key (Escape) close the page and show the menu
// page that holds its entry; the key goes first to an open dialog of the
// shared overlay, if the page has one.
//
// The entries are shown a menu page at a time: as many grid rows and columns
// as fit the entry area, so every entry shown is whole, also after the window
// is resized. The pager below them has "‹ Previous" and "Next ›"
// buttons (each disabled where there is no page to go to) with a "Page 2 of 3"
// text centred between them; it is hidden while all entries fit on one menu page.

#include <string>
#include <string_view>
#include <vector>

#include "app/gallery/GalleryPages.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/RefField.h"

namespace Engine {
class Button;
class GridLayoutGroup;
class RectTransform;
class Text;
}  // namespace Engine

namespace Gallery {

class GalleryMenu final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "GalleryMenu";

    static void Describe(Engine::FieldList<GalleryMenu>& f);

    /// Puts one entry per page in the menu, in the order given, in place of
    /// the entries there, and shows the first menu page. Closes an open page.
    void SetPages(std::vector<GalleryEntry> value);
    const std::vector<GalleryEntry>& Pages() const { return pages; }

    /// Opens the page named `name` in place of what is shown, whichever menu
    /// page holds its entry. Returns false, and changes nothing, when no page
    /// has that name.
    bool Open(std::string_view name);
    /// Closes the open page, if any, and shows the menu page that holds its
    /// entry (the menu page shown before when no page was open).
    void ShowMenu();
    /// The name of the open page; empty while the menu is shown.
    const std::string& OpenPage() const { return openPage; }

    /// How many entries a menu page holds: the columns that fit the entry
    /// area's width (at most the grid's column count of the content) times the
    /// rows that fit its height, each inside the grid's padding, at least one
    /// row and one column.
    int EntriesPerMenuPage() const;
    /// The number of menu pages, at least 1.
    int MenuPageCount() const;
    /// The menu page shown, from 0.
    int MenuPage() const { return menuPage; }
    /// Shows the entries of menu page `index` (clamped to the pages there are)
    /// and updates the pager.
    void ShowMenuPage(int index);

    void Awake() override;
    /// The back key closes the open page; a change of the entry area's height
    /// lays the entries out in menu pages again.
    void Update() override;

private:
    void ClosePage();
    void ShowHeader(const std::string& heading, bool back);
    void ReportMissingPager() const;
    Engine::GridLayoutGroup* Grid() const;
    int ColumnsThatFit() const;

    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::SceneObject> menu;
    Engine::Ref<Engine::RectTransform> entries;
    Engine::TemplateRef entryTemplate;
    Engine::Ref<Engine::RectTransform> pageArea;
    Engine::Ref<Engine::SceneObject> pager;
    Engine::Ref<Engine::Button> previousButton;
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Text> pageNumber;
    std::string menuTitle;

    std::vector<GalleryEntry> pages;
    std::vector<Engine::Ref<Engine::SceneObject>> entryObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> pageObjects;
    std::string openPage;
    int menuPage = 0;
    // The entries per menu page the entries were last shown with.
    int shownPerPage = 1;
    // The grid's column count as the content gives it; a narrower area shows fewer.
    int mostColumns = 1;
};

}  // namespace Gallery
