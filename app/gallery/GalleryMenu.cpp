/*
 * Lists the gallery's pages as entries in a grid, split into menu pages, and swaps that list for
 * the content of the page that is opened. SetPages builds the entries, a click on one leads to
 * Open, and the back button or key leads to ShowMenu. At most one page is open: openPage holds its
 * name and pageObjects what was made for it, and ClosePage clears both. How many entries a menu
 * page holds is worked out from the current size of the list, so Update watches for changes.
 */
#include "app/gallery/GalleryMenu.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/CommonUI.h"
#include "platform/core/Assert.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace Gallery {

using namespace Engine;

namespace {

/// Takes the objects out of view at once (they would otherwise be drawn until
/// the end of the frame) and destroys them.
void Remove(Scene& scene, std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        // An object that is already gone gives null and is passed over; the list is emptied either
        // way.
        if (SceneObject* live = object.Get()) {
            live->SetActive(false);
            scene.Destroy(*live);
        }
    }
    objects.clear();
}

// A template without this child, or whose child has no Text, is accepted: that text is simply not
// shown.
void SetChildText(SceneObject& object, std::string_view child, const std::string& text) {
    Transform* found = object.GetTransform().Find(child);
    Text* label = found ? found->Object().GetComponent<Text>() : nullptr;
    if (label) label->SetText(text);
}

/// How many cells of `cell` with `gap` between them fit `room` (the padding
/// already taken off): n cells take n * cell + (n - 1) * gap.
int CellsThatFit(float room, float cell, float gap) {
    // Adding one gap to the room makes each cell count as cell plus gap. With room 620, cell 200
    // and gap 10, 630 / 210 gives 3, while 620 / 210 would give only 2. The tests keep out a
    // division by zero and a negative count.
    const float step = cell + gap;
    return step > 0.0f && room + gap > 0.0f ? static_cast<int>(std::floor((room + gap) / step)) : 0;
}

}  // namespace

void GalleryMenu::Describe(FieldList<GalleryMenu>& f) {
    f.Field("title", &GalleryMenu::title);
    f.Field("backButton", &GalleryMenu::backButton);
    f.Field("menu", &GalleryMenu::menu);
    f.Field("entries", &GalleryMenu::entries);
    f.Field("entryTemplate", &GalleryMenu::entryTemplate);
    f.Field("pageArea", &GalleryMenu::pageArea);
    f.Field("pager", &GalleryMenu::pager);
    f.Field("previousButton", &GalleryMenu::previousButton);
    f.Field("nextButton", &GalleryMenu::nextButton);
    f.Field("pageNumber", &GalleryMenu::pageNumber);
    f.Field("menuTitle", &GalleryMenu::menuTitle, std::string("Gallery"));
}

void GalleryMenu::Awake() {
    // Read before ShowMenu, because ShowMenuPage overwrites the grid's column count. The value set
    // in the content is thus kept as the upper limit, to return to when the window widens again.
    if (const GridLayoutGroup* grid = Grid()) mostColumns = std::max(1, grid->ConstraintCount());
    if (Button* back = backButton.Get()) back->OnClick().Add(*this, &GalleryMenu::ShowMenu);
    if (Button* previous = previousButton.Get()) previous->OnClick().Add([this] { ShowMenuPage(menuPage - 1); }, Token());
    if (Button* next = nextButton.Get()) next->OnClick().Add([this] { ShowMenuPage(menuPage + 1); }, Token());
    ShowMenu();
}

// Handles the back key, then a changed size. For example, menu page 2 at 6 entries starts with
// entry 12; if only 4 fit, 2 * 6 / 4 opens menu page 3, which starts with entry 12 as well.
void GalleryMenu::Update() {
    const Input* input = Context().Find<Input>();
    if (input && input->KeyDown(Key::Back) && !openPage.empty()) {
        // An open dialog of the shared overlay takes the key first, as in the game.
        Quorvel::Standard::CommonUI* overlay = Quorvel::Standard::CommonUI::Instance();
        if (!overlay || !overlay->OnClickBackButton()) ShowMenu();
    }
    // A resized window changes how many entries fit; the first entry shown stays in view.
    if (const int perPage = EntriesPerMenuPage(); perPage != shownPerPage) ShowMenuPage(menuPage * shownPerPage / perPage);
}

void GalleryMenu::SetPages(std::vector<GalleryEntry> value) {
    // Closes an open page while the old list is still in place, since ShowMenu looks the page up
    // there.
    ShowMenu();
    Scene& scene = *Object().GetScene();
    Remove(scene, entryObjects);
    pages = std::move(value);
    RectTransform* list = entries.Get();
    const SceneObject* prototype = entryTemplate ? entryTemplate->Root() : nullptr;
    if (!list || !prototype) {
        Log::Error("the gallery menu '", Object().Path(), "' has no ", list ? "entryTemplate" : "entries",
                   ": its ", pages.size(), " pages cannot be listed");
        // The pages are already stored, so Open still finds them by name although nothing is
        // listed.
        return;
    }
    if (!Grid()) {
        Log::Error("the gallery menu's entries '", list->Object().Path(),
                   "' have no GridLayoutGroup: all ", pages.size(), " entries are shown at once");
    }
    ReportMissingPager();
    for (const GalleryEntry& page : pages) {
        SceneObject& entry = scene.Instantiate(*prototype, &list->GetTransform());
        entry.SetName(page.name);
        SetChildText(entry, "Title", page.title);
        SetChildText(entry, "Summary", page.summary);
        if (Button* button = entry.GetComponentInChildren<Button>()) {
            // The handler keeps a copy of the name and not a pointer into pages, so it does not
            // depend on where the vector stores its items.
            button->OnClick().Add([this, name = page.name] { Open(name); }, Token());
        }
        entryObjects.emplace_back(&entry);
    }
    ShowMenuPage(0);
}

bool GalleryMenu::Open(std::string_view name) {
    const GalleryEntry* page = FindPage(pages, name);
    // An unknown name changes nothing: the menu or the page now open stays as it is.
    if (!page) return false;
    ENGINE_ASSERT(page->content, "the gallery page '" + page->name + "' has no template");
    ClosePage();
    Scene& scene = *Object().GetScene();
    for (const SceneObject* root : page->content->Roots()) {
        // UI pieces are laid out in the page area; 3D pieces stand in the scene before the camera.
        Transform* parent = nullptr;
        // A RectTransform on the root marks a UI piece. Without a pageArea only such pieces are
        // skipped; the page still opens with the rest.
        if (root->GetComponent<RectTransform>()) {
            if (!pageArea) {
                Log::Error("the gallery menu '", Object().Path(), "' has no pageArea: the UI of page '", page->name,
                           "' is left out");
                continue;
            }
            parent = &pageArea->GetTransform();
        }
        pageObjects.emplace_back(&scene.Instantiate(*root, parent));
    }
    openPage = page->name;
    if (SceneObject* list = menu.Get()) list->SetActive(false);
    ShowHeader(page->title, true);
    return true;
}

void GalleryMenu::ShowMenu() {
    int shown = menuPage;
    // Worked out before ClosePage, which clears openPage. Entries are made in the order of pages,
    // so the index serves for both: with 6 entries to a menu page, the page at index 7 returns to
    // menu page 1.
    if (const GalleryEntry* page = FindPage(pages, openPage)) shown = static_cast<int>(page - pages.data()) / EntriesPerMenuPage();
    ClosePage();
    if (SceneObject* list = menu.Get()) list->SetActive(true);
    ShowMenuPage(shown);
    ShowHeader(menuTitle, false);
}

GridLayoutGroup* GalleryMenu::Grid() const {
    const RectTransform* list = entries.Get();
    return list ? list->GetComponent<GridLayoutGroup>() : nullptr;
}

int GalleryMenu::ColumnsThatFit() const {
    const GridLayoutGroup* grid = Grid();
    // Callers have to check Grid() first. A grid also means that entries is set, which the next
    // line relies on.
    ENGINE_ASSERT(grid, "the columns of a menu without a grid");
    const float room = entries->GetRect().Width() - grid->Padding().Horizontal();
    // At least one column, even where not a whole cell fits, and never more than the content asked
    // for.
    return std::clamp(CellsThatFit(room, grid->CellSize().x, grid->Spacing().x), 1, mostColumns);
}

int GalleryMenu::EntriesPerMenuPage() const {
    const GridLayoutGroup* grid = Grid();
    // Without a grid all entries make up one menu page. The result is at least 1 on both paths,
    // because callers divide by it.
    if (!grid) return std::max<int>(1, static_cast<int>(entryObjects.size()));
    const float room = entries->GetRect().Height() - grid->Padding().Vertical();
    return std::max(1, CellsThatFit(room, grid->CellSize().y, grid->Spacing().y)) * ColumnsThatFit();
}

int GalleryMenu::MenuPageCount() const {
    const int perPage = EntriesPerMenuPage();
    // Rounds up: 13 entries at 6 each give (13 + 5) / 6 = 3 pages. An empty menu still counts as
    // one page.
    return std::max(1, (static_cast<int>(entryObjects.size()) + perPage - 1) / perPage);
}

void GalleryMenu::ShowMenuPage(int index) {
    // Remembered so that Update can tell when the number that fits has changed.
    shownPerPage = EntriesPerMenuPage();
    if (GridLayoutGroup* grid = Grid(); grid && grid->ConstraintCount() != ColumnsThatFit()) {
        grid->SetConstraintCount(ColumnsThatFit());
    }
    const int count = MenuPageCount();
    // The buttons ask for one page more or less without checking, and a resize can leave fewer
    // pages; the clamp keeps each request within range.
    menuPage = std::clamp(index, 0, count - 1);
    for (std::size_t i = 0; i < entryObjects.size(); ++i) {
        // Entry i belongs to menu page i / shownPerPage: at 6 to a page, entries 6 to 11 are on
        // page 1.
        if (SceneObject* entry = entryObjects[i].Get()) entry->SetActive(static_cast<int>(i) / shownPerPage == menuPage);
    }
    if (SceneObject* bar = pager.Get()) bar->SetActive(count > 1);
    // Both buttons keep their places, so the page number stands centred between
    // them; one with no page to go to is shown disabled.
    if (Button* previous = previousButton.Get()) previous->SetInteractable(menuPage > 0);
    if (Button* next = nextButton.Get()) next->SetInteractable(menuPage + 1 < count);
    if (Text* number = pageNumber.Get()) {
        number->SetText("Page " + std::to_string(menuPage + 1) + " of " + std::to_string(count));
    }
}

void GalleryMenu::ReportMissingPager() const {
    std::string missing;
    const auto note = [&missing](bool set, std::string_view field) {
        // Joins the names with commas, so several missing fields make one log message, such as
        // "pager, nextButton".
        if (!set) missing += (missing.empty() ? "" : ", ") + std::string(field);
    };
    note(pager.Get() != nullptr, "pager");
    note(previousButton.Get() != nullptr, "previousButton");
    note(nextButton.Get() != nullptr, "nextButton");
    note(pageNumber.Get() != nullptr, "pageNumber");
    if (!missing.empty()) {
        Log::Error("the gallery menu '", Object().Path(), "' has no ", missing,
                   ": entries past its first menu page may not be reachable");
    }
}

// Leaves the menu and the header alone; Open and ShowMenu each set those afterwards.
void GalleryMenu::ClosePage() {
    Remove(*Object().GetScene(), pageObjects);
    openPage.clear();
}

void GalleryMenu::ShowHeader(const std::string& heading, bool back) {
    if (Text* text = title.Get()) text->SetText(heading);
    if (Button* button = backButton.Get()) button->Object().SetActive(back);
}

}  // namespace Gallery
