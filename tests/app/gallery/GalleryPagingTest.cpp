// The gallery menu shows its entries a menu page at a time: paged with the
// pager's buttons, laid out anew when the window changes size, and back on
// the entry's menu page when a page is closed.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/gallery/GalleryMenu.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "tests/app/gallery/GalleryRun.h"
#include "tests/common/CaseName.h"

namespace Gallery {
namespace {

using Engine::SceneObject;

/// The corners' smallest and largest x and y in world space (screen pixels).
struct Box {
    // BoxOf fills these fields by position, so their order has to stay left, bottom, right, top.
    float left, bottom, right, top;
};

// Works for corners in whatever order they come, because it compares all four and takes none of
// them to be a particular corner.
Box BoxOf(SceneObject& element) {
    const std::array<Engine::Vec3, 4> corners = element.GetComponent<Engine::RectTransform>()->WorldCorners();
    // Seeded from a real corner and not from zeros, which would stretch the box of an element away
    // from the origin down to (0, 0).
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Engine::Vec3& c : corners) {
        box = {std::min(box.left, c.x), std::min(box.bottom, c.y), std::max(box.right, c.x), std::max(box.top, c.y)};
    }
    return box;
}

/// The shipped gallery's menu filled with more made-up entries than one menu
/// page holds: three menu pages, the last one partly filled. Each entry opens
/// one of the shipped pages.
class GalleryPaging : public GalleryRun {
protected:
    void SetUp() override {
        GalleryRun::SetUp();
        // A failed ASSERT inside the base SetUp only returns from that function, so without this
        // check the lines below would go on with a session or menu that may be null.
        if (HasFatalFailure()) return;
        // Measured at the starting window size, before anything is resized; the number of made-up
        // entries and the expected menu pages all derive from it.
        perPage = menu->EntriesPerMenuPage();
        // With at least four to a menu page, the three entries left over for the last one can
        // never fill it.
        ASSERT_GE(perPage, 4) << "the shipped menu page holds too few entries to page through";
        for (const GalleryEntry& page : menu->Pages())
            if (page.name.starts_with("Ui")) plainPages.push_back(page);
        // Fakes takes an index modulo the size of this list, so an empty list has to stop the test
        // here.
        ASSERT_FALSE(plainPages.empty()) << "the gallery ships pages of the UI toolkit";
        // Two full menu pages and three entries more. With 8 to a menu page that makes 19 entries:
        // 0 to 7, 8 to 15 and 16 to 18.
        fakes = Fakes(2 * perPage + 3);
        menu->SetPages(fakes);
        session->Step();
    }

    /// Made-up entries that show the UI toolkit's shipped pages: a framework
    /// page may raise a dialog, which would take the back key first.
    std::vector<GalleryEntry> Fakes(int count) const {
        // Cycles through plainPages when more entries are asked for than there are pages: with 3
        // pages, entry 4 shows the content of page 1. The names are numbered from 0, so an entry's
        // index can be read from its name.
        std::vector<GalleryEntry> made;
        for (int i = 0; i < count; ++i) {
            const GalleryEntry& like = plainPages[static_cast<std::size_t>(i) % plainPages.size()];
            made.push_back({"Fake" + std::to_string(i), "Made-up page " + std::to_string(i), "Shows " + like.title, i, like.content});
        }
        return made;
    }

    /// The names of the entries shown, in the menu's order.
    std::vector<std::string> ShownEntries() {
        std::vector<std::string> names;
        for (const Engine::Transform* child : Find("Menu/Entries").GetTransform().Children()) {
            // Inactive children are passed over, so entries that exist but belong to another menu
            // page are not counted as shown.
            if (child->Object().ActiveInHierarchy()) names.push_back(child->Object().Name());
        }
        return names;
    }
    // The range is cut off at the end of fakes, so a caller may ask for a full menu page when
    // fewer entries are left. It reads fakes and not the menu, so fakes has to hold the list last
    // given to SetPages.
    std::vector<std::string> Names(std::size_t first, std::size_t count) const {
        std::vector<std::string> names;
        for (std::size_t i = first; i < std::min(first + count, fakes.size()); ++i) names.push_back(fakes[i].name);
        return names;
    }
    bool Shown(const std::string& path) { return Find(path).ActiveInHierarchy(); }
    /// Shown and clickable.
    bool Usable(const std::string& path) {
        return Shown(path) && Find(path).GetComponent<Engine::Button>()->IsInteractable();
    }
    /// Both pager buttons stand in their places, and the number's glyphs are
    /// centred between them.
    void ExpectPageNumberCentredBetweenTheButtons() {
        // Only asks that the buttons are shown, not that they are clickable: on the first and last
        // menu page one of them is disabled but must still keep its place.
        ASSERT_TRUE(Shown("Menu/Pager/Previous") && Shown("Menu/Pager/Next"));
        const Box previous = BoxOf(Find("Menu/Pager/Previous"));
        const Box next = BoxOf(Find("Menu/Pager/Next"));
        Engine::Text& number = *Find("Menu/Pager/PageNumber").GetComponent<Engine::Text>();
        // Starts inside out, so that a mesh without vertices leaves left greater than right and
        // fails the check below.
        float left = 1e9f, right = -1e9f;
        // Measures the glyphs and not the text's rectangle, which could be centred while the
        // glyphs in it are not.
        for (const Engine::UIVertex& v : number.Mesh()) {
            const float x = number.GetTransform().TransformPoint(v.position).x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        ASSERT_LT(left, right) << "the page number draws nothing";
        EXPECT_GT(left, previous.right);
        EXPECT_LT(right, next.left);
        // Compares the two midpoints. With the buttons' inner edges at 200 and 520 the middle is
        // 360, so glyphs from 300 to 424, with their middle at 362, just pass.
        EXPECT_NEAR((left + right) / 2, (previous.right + next.left) / 2, 2.0f) << "the page number stands off centre";
    }
    std::string PageNumber() { return TextOf("Menu/Pager/PageNumber"); }

    /// Every entry shown lies inside the entry area, and the area has no room
    /// below the last row for one more.
    void ExpectWholeRowsThatFill() {
        const Box area = BoxOf(Find("Menu/Entries"));
        const Engine::GridLayoutGroup& grid = *Find("Menu/Entries").GetComponent<Engine::GridLayoutGroup>();
        float lowest = area.top;
        // Stays zero when no entry is shown, which the assertion after the loop turns into a
        // failure instead of a division by nothing useful.
        float rowHeight = 0.0f;
        for (const std::string& name : ShownEntries()) {
            SCOPED_TRACE(name);
            const Box entry = BoxOf(Find("Menu/Entries/" + name));
            constexpr float slack = 0.5f;
            EXPECT_GE(entry.left, area.left - slack);
            EXPECT_LE(entry.right, area.right + slack);
            EXPECT_GE(entry.bottom, area.bottom - slack);
            EXPECT_LE(entry.top, area.top + slack);
            lowest = std::min(lowest, entry.bottom);
            rowHeight = entry.top - entry.bottom;
        }
        ASSERT_GT(rowHeight, 0.0f);
        // The grid's cell size and spacing are in layout units while the boxes are in screen
        // pixels. A cell of 120 units drawn 60 pixels high gives 0.5.
        const float unitsToPixels = rowHeight / grid.CellSize().y;
        // One more row takes a gap and a cell. With the lowest row ending at 40, a spacing of 10,
        // a cell of 120 and a scale of 0.5, the next would end at 40 - 65 = -25.
        const float nextRowBottom = lowest - (grid.Spacing().y + grid.CellSize().y) * unitsToPixels;
        // The comparison is strict, because a row that ended exactly on the padding's edge would
        // still fit.
        EXPECT_LT(nextRowBottom, area.bottom + grid.Padding().bottom * unitsToPixels) << "another row would fit";
    }

    // Entries per menu page as SetUp found them; it does not follow a later change of window or
    // cell size, for which the tests ask the menu again.
    int perPage = 0;
    std::vector<GalleryEntry> plainPages;
    // The entries the menu currently holds, in order. A test that sets another list has to replace
    // this too, or Names compares with the old one.
    std::vector<GalleryEntry> fakes;
};

TEST_F(GalleryPaging, NextShowsEveryEntryOnExactlyOneMenuPageAndPreviousGoesBack) {
    constexpr int count = 3;
    EXPECT_EQ(menu->MenuPageCount(), count);
    std::vector<std::string> seen;
    for (int page = 0; page < count; ++page) {
        SCOPED_TRACE("menu page " + std::to_string(page + 1));
        EXPECT_EQ(menu->MenuPage(), page);
        EXPECT_TRUE(Shown("Menu/Pager"));
        EXPECT_EQ(PageNumber(), "Page " + std::to_string(page + 1) + " of 3");
        EXPECT_EQ(Usable("Menu/Pager/Previous"), page > 0);
        EXPECT_EQ(Usable("Menu/Pager/Next"), page < count - 1);
        ExpectPageNumberCentredBetweenTheButtons();
        const std::vector<std::string> shown = ShownEntries();
        EXPECT_EQ(shown.size(), page < count - 1 ? static_cast<std::size_t>(perPage) : 3u);
        // The last menu page is left out, since its three entries leave room below them by design.
        if (page < count - 1) ExpectWholeRowsThatFill();
        seen.insert(seen.end(), shown.begin(), shown.end());
        // No click on the last round, so the loop ends on the third menu page and the clicks on
        // Previous start from there.
        if (page < count - 1) Click(Find("Menu/Pager/Next"));
    }
    // In order, each once: no entry is left out or shown on two menu pages.
    EXPECT_EQ(seen, Names(0, fakes.size()));

    Click(Find("Menu/Pager/Previous"));
    EXPECT_EQ(menu->MenuPage(), 1);
    EXPECT_EQ(ShownEntries(), Names(static_cast<std::size_t>(perPage), static_cast<std::size_t>(perPage)));
    Click(Find("Menu/Pager/Previous"));
    EXPECT_EQ(PageNumber(), "Page 1 of 3");
    EXPECT_FALSE(Usable("Menu/Pager/Previous"));
    Click(Find("Menu/Pager/Previous"));
    EXPECT_EQ(menu->MenuPage(), 0) << "a disabled button does nothing";
    EXPECT_EQ(ShownEntries(), Names(0, static_cast<std::size_t>(perPage)));
}

TEST_F(GalleryPaging, ShowingAMenuPageOutsideTheRangeShowsTheNearestEnd) {
    // Three menu pages have the indices 0 to 2, so 7 lies past the end and must come out as 2.
    menu->ShowMenuPage(7);
    EXPECT_EQ(menu->MenuPage(), 2);
    EXPECT_EQ(ShownEntries(), Names(2 * static_cast<std::size_t>(perPage), 3));
    menu->ShowMenuPage(-1);
    EXPECT_EQ(menu->MenuPage(), 0);
    EXPECT_EQ(ShownEntries(), Names(0, static_cast<std::size_t>(perPage)));
}

TEST_F(GalleryPaging, AClickOnAnEntryOfALaterMenuPageOpensItAndBackReturnsThere) {
    Click(Find("Menu/Pager/Next"));
    // The last entry of the second menu page: with 8 to a menu page this is index 15, where a
    // mistake by one would land on the third.
    const GalleryEntry& page = fakes[2 * static_cast<std::size_t>(perPage) - 1];
    Click(Find("Menu/Entries/" + page.name));
    ExpectPageShown(page);
    // The key is only queued here; the next step handles it.
    session->GetInput().QueueKeyDown(Engine::Key::Back);
    session->Step();
    ExpectMenuShown();
    EXPECT_EQ(menu->MenuPage(), 1);
    EXPECT_EQ(PageNumber(), "Page 2 of 3");
}

class GalleryPagingBack : public GalleryPaging, public ::testing::WithParamInterface<BackCase> {};

TEST_P(GalleryPagingBack, ClosingAPageShowsTheMenuPageOfItsEntry) {
    // Each page opened lies on another menu page than the one shown.
    const std::size_t opened[] = {static_cast<std::size_t>(perPage), 2 * static_cast<std::size_t>(perPage) + 2,
                                  static_cast<std::size_t>(perPage) - 1};
    // With 8 to a menu page the indices are 8, 18 and 7, on menu pages 1, 2 and 0. The menu starts
    // on 0, so staying on the menu page shown before would fail each time.
    for (const std::size_t index : opened) {
        const GalleryEntry& page = fakes[index];
        SCOPED_TRACE(page.name);
        ASSERT_TRUE(menu->Open(page.name));
        session->Step();
        ExpectPageShown(page);
        GetParam().back(*session);
        // Needed for the back key, which is only queued; the back button's click has already run
        // its own frames.
        session->Step();
        ExpectMenuShown();
        // Integer division gives the menu page from 0: 18 / 8 = 2, shown as "Page 3 of 3".
        const int holding = static_cast<int>(index) / perPage;
        EXPECT_EQ(menu->MenuPage(), holding);
        EXPECT_EQ(PageNumber(), "Page " + std::to_string(holding + 1) + " of 3");
        const std::vector<std::string> shown = ShownEntries();
        EXPECT_NE(std::find(shown.begin(), shown.end(), page.name), shown.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, GalleryPagingBack, ::testing::Values(BackKey, BackButton), Testing::CaseName());

TEST_F(GalleryPaging, ThePagerIsShownOnlyWhenTheEntriesNeedMoreThanOneMenuPage) {
    struct Case {
        const char* name;
        int entries;
        int menuPages;
    };
    // The cases stand on both sides of the limit: with 8 to a menu page, 8 entries need one and 9
    // need two.
    for (const Case& c : {Case{"one entry", 1, 1}, Case{"a full menu page", perPage, 1}, Case{"one entry more", perPage + 1, 2}}) {
        SCOPED_TRACE(c.name);
        // A new list starts on its first menu page, whichever was shown before.
        menu->SetPages(Fakes(3 * perPage));
        // Moves to the last of three full menu pages, so that the 0 expected below can only come
        // from the new list.
        menu->ShowMenuPage(2);
        fakes = Fakes(c.entries);
        menu->SetPages(fakes);
        session->Step();
        EXPECT_EQ(menu->MenuPageCount(), c.menuPages);
        EXPECT_EQ(menu->MenuPage(), 0);
        EXPECT_EQ(Shown("Menu/Pager"), c.menuPages > 1);
        EXPECT_EQ(ShownEntries(), Names(0, static_cast<std::size_t>(perPage)));
        if (c.menuPages > 1) {
            EXPECT_EQ(PageNumber(), "Page 1 of 2");
            EXPECT_TRUE(Usable("Menu/Pager/Next"));
        }
    }
}

TEST_F(GalleryPaging, RowsThatFillTheEntryAreaExactlyAllCount) {
    Engine::GridLayoutGroup& grid = *Find("Menu/Entries").GetComponent<Engine::GridLayoutGroup>();
    const float height = Find("Menu/Entries").GetComponent<Engine::RectTransform>()->GetRect().Height();
    constexpr int rows = 5;
    // Solves rows * cell + (rows - 1) * spacing = height - padding for the cell. A height of 640,
    // padding of 20 and spacing of 5 give 625 / 5 - 5 = 120, and 5 * 120 + 4 * 5 is 620 again.
    const float exact = (height - grid.Padding().Vertical() + grid.Spacing().y) / rows - grid.Spacing().y;
    struct Case {
        const char* name;
        float cellHeight;
        int rows;
    };
    // A quarter unit more per cell makes five rows 1.25 units too tall, so only four fit; the
    // exact case catches a rounding error that would drop the fifth.
    for (const Case& c : {Case{"exactly five rows", exact, rows}, Case{"a little too tall for five", exact + 0.25f, rows - 1}}) {
        SCOPED_TRACE(c.name);
        // The width is kept, so that only the number of rows changes.
        grid.SetCellSize({grid.CellSize().x, c.cellHeight});
        session->Step();
        EXPECT_EQ(menu->EntriesPerMenuPage(), c.rows * grid.ConstraintCount());
        EXPECT_EQ(ShownEntries().size(), static_cast<std::size_t>(menu->EntriesPerMenuPage()));
        ExpectWholeRowsThatFill();
    }
}

struct ResizeCase {
    std::string name;
    int width;
    int height;
};

class GalleryResize : public GalleryPaging, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(GalleryResize, AResizedWindowShowsWholeRowsThatFillTheEntryAreaAndKeepsTheFirstEntryShown) {
    // Leaves the first menu page, because its first entry would stay in view at any size by simply
    // going back to the start.
    Click(Find("Menu/Pager/Next"));
    const std::string first = ShownEntries().front();
    session->GetScreen().SetSize(GetParam().width, GetParam().height);
    session->Step();
    session->Step();
    EXPECT_NE(menu->EntriesPerMenuPage(), perPage) << "the size should change how many entries fit";
    EXPECT_EQ(ShownEntries().size(), static_cast<std::size_t>(menu->EntriesPerMenuPage()));
    ExpectWholeRowsThatFill();
    const std::vector<std::string> shown = ShownEntries();
    // The entry only has to be among those shown, not first. If 8 to a menu page become 6, Fake8
    // moves from the head of its menu page to third place on the one holding 6 to 11.
    EXPECT_NE(std::find(shown.begin(), shown.end(), first), shown.end());
    EXPECT_EQ(PageNumber(), "Page " + std::to_string(menu->MenuPage() + 1) + " of " + std::to_string(menu->MenuPageCount()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, GalleryResize,
                         ::testing::Values(ResizeCase{"Taller", 720, 1600}, ResizeCase{"Shorter", 720, 1000},
                                           ResizeCase{"Landscape", 1280, 720}),
                         Testing::CaseName());

TEST_F(GalleryPaging, AWindowTooShortForOneRowStillShowsOneRow) {
    session->GetScreen().SetSize(720, 100);
    session->Step();
    const int columns = Find("Menu/Entries").GetComponent<Engine::GridLayoutGroup>()->ConstraintCount();
    // The count must not fall to zero when not even one row fits, so one row of the grid's columns
    // is the least it can be.
    EXPECT_EQ(menu->EntriesPerMenuPage(), columns);
    EXPECT_EQ(ShownEntries(), Names(0, static_cast<std::size_t>(columns)));
}

}  // namespace
}  // namespace Gallery
