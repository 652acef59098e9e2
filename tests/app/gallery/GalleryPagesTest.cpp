/*
 * Checks how page files are found, ordered and refused, using small content folders written for
 * each test. A test writes its files first, then opens a ContentLibrary on the folder and passes
 * it to FindGalleryPages, which gives either the sorted entries or an error. The last test needs
 * no files and checks the lookup by name on a list made by hand.
 */
#include "app/gallery/GalleryPages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/gallery/GalleryComponents.h"
#include "platform/content/ContentLibrary.h"
#include "tests/common/CaseName.h"
#include "tests/platform/files/TempFolder.h"

namespace Gallery {
namespace {

/// A content folder written by the test, one file at a time.
class PagesFolder : public ::testing::Test {
protected:
    // The files name the GalleryPage component, which has to be registered before a library loads
    // them.
    void SetUp() override { RegisterGalleryComponents(); }

    void Write(const std::string& file, const std::string& text) {
        const std::filesystem::path path = folder / file;
        // Lets a test name a file in any subfolder without making the folder first.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    void WritePage(const std::string& file, const std::string& title, int order) {
        // The title goes into the JSON as it is, so it must not hold a quote or a backslash.
        Write(file, R"({ "name": "Root", "components": [ { "type": "GalleryPage", "title": ")" + title +
                        R"(", "summary": "about )" + title + R"(", "order": )" + std::to_string(order) + " } ] }");
    }

    Engine::TempFolder folder;
};

// Three pages share order 20. Title puts the two Alphas before Beta, and name puts Mid before
// Zeta. Aardvark would come first by name alone and Late second by title alone, so a sort that
// swaps the keys gives another list.
TEST_F(PagesFolder, PagesComeByOrderThenTitleThenName) {
    WritePage("gallery/pages/Late.json", "Alpha", 300);
    WritePage("gallery/pages/Zeta.json", "Alpha", 20);
    WritePage("gallery/pages/Aardvark.json", "Beta", 20);
    WritePage("gallery/pages/Mid.json", "Alpha", 20);
    Engine::ContentLibrary library(folder.Path());
    auto pages = FindGalleryPages(library);
    ASSERT_TRUE(pages) << pages.ErrorText();
    std::vector<std::string> names;
    for (const GalleryEntry& page : pages.Value()) names.push_back(page.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Mid", "Zeta", "Aardvark", "Late"}));
    const GalleryEntry& first = pages.Value().front();
    EXPECT_EQ(first.title, "Alpha");
    EXPECT_EQ(first.summary, "about Alpha");
    EXPECT_EQ(first.order, 20);
    ASSERT_TRUE(first.content);
    EXPECT_EQ(first.content->Name(), "Mid");
}

TEST_F(PagesFolder, OnlyFilesDirectlyInThePagesFolderArePages) {
    WritePage("gallery/pages/Page.json", "Page", 1);
    // A page component elsewhere does not make a page, nor does a folder below the pages.
    WritePage("gallery/Gallery.json", "Scene", 2);
    // Each file here differs from a real page in its place only; the component in it is sound.
    WritePage("gallery/pages/drafts/Draft.json", "Draft", 3);
    WritePage("other/gallery/pages/Nested.json", "Nested", 4);
    Engine::ContentLibrary library(folder.Path());
    auto pages = FindGalleryPages(library);
    ASSERT_TRUE(pages) << pages.ErrorText();
    ASSERT_EQ(pages.Value().size(), 1u);
    EXPECT_EQ(pages.Value().front().name, "Page");
}

// One faulty file and a piece of the error it must cause. An empty file name means that the folder
// stays empty.
struct BrokenCase {
    std::string name;
    std::string file;  // written into the pages folder besides a sound page, or alone when empty
    std::string text;
    std::string error;  // a part of the error
};

class PagesFolderRefuses : public PagesFolder, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(PagesFolderRefuses, NamingWhatIsWrong) {
    // The sound page beside the faulty one shows that a single bad file makes the whole search
    // fail instead of being passed over.
    if (!GetParam().file.empty()) {
        WritePage("gallery/pages/Sound.json", "Sound", 1);
        Write("gallery/pages/" + GetParam().file, GetParam().text);
    }
    Engine::ContentLibrary library(folder.Path());
    auto pages = FindGalleryPages(library);
    ASSERT_FALSE(pages);
    // Only a part is compared, since the rest of the message can hold details of the loader.
    EXPECT_NE(pages.ErrorText().find(GetParam().error), std::string::npos) << pages.ErrorText();
}

// The first two cases load but lack the component at the root, so the error names the file; the
// next two fail while loading, so it names the page without its extension.
INSTANTIATE_TEST_SUITE_P(
    Pages, PagesFolderRefuses,
    ::testing::Values(BrokenCase{"NoPageComponent", "Plain.json", R"({ "name": "Plain" })",
                                 "Plain.json: a gallery page needs a GalleryPage at its root"},
                      BrokenCase{"PageComponentBelowTheRoot", "Deep.json",
                                 R"({ "name": "Deep", "children": [ { "components": [ { "type": "GalleryPage" } ] } ] })",
                                 "Deep.json: a gallery page needs a GalleryPage at its root"},
                      BrokenCase{"DoesNotLoad", "Broken.json", R"({ "components": [ { "type": "NoSuchComponent" } ] })",
                                 "cannot load the gallery page 'Broken': "},
                      BrokenCase{"OrderOutOfRange", "Far.json",
                                 R"({ "components": [ { "type": "GalleryPage", "order": 100001 } ] })",
                                 "cannot load the gallery page 'Far': "},
                      BrokenCase{"NoPagesAtAll", "", "", "no gallery pages (*.json) in the content folder"}),
    Testing::CaseName());

// The list is deliberately not sorted by order: UiText has order 2 and stands first, and the
// message keeps the sequence it is given.
TEST(GalleryPageNames, AnUnknownNameIsRefusedWithTheNamesInOrder) {
    const std::vector<GalleryEntry> pages{{"UiText", "Text", "", 2, nullptr}, {"UiGrid", "Grid", "", 1, nullptr}};
    EXPECT_EQ(FindPage(pages, "UiGrid"), &pages[1]);
    // Names are compared with regard to case.
    EXPECT_EQ(FindPage(pages, "uigrid"), nullptr);
    // "Grid" is the title of a page but not its name, so it is refused as well.
    EXPECT_EQ(NoSuchPage("Grid", pages), "no gallery page 'Grid'; the pages are: UiText, UiGrid");
}

}  // namespace
}  // namespace Gallery
