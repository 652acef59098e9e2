/*
 * Runs the gallery on the real content folder and checks the way between menu and pages: listing,
 * opening, replacing, going back and starting at a page. The main measure is the scene's object
 * count, taken on the menu and compared after a page has been left, so a page that leaves
 * something behind is noticed. Opening and leaving are followed by a session step before counting.
 * The last tests start the gallery with a wrong page name or folder and check the error text.
 */
#include "app/gallery/GalleryMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/gallery/GalleryStart.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "platform/video/VideoPlayer.h"
#include "tests/app/gallery/GalleryRun.h"
#include "tests/common/CaseName.h"

namespace Gallery {
namespace {

using Engine::SceneObject;

/// The scene's roots but a video that waits, out of its panel's layout, to be
/// prepared (a house-ad panel's), which goes back into the page once it is.
std::size_t RootsBesidesWaitingVideos(const Engine::Scene& scene) {
    std::size_t count = 0;
    for (const SceneObject* root : scene.Roots()) {
        // A root without a video counts, and so does one whose video is prepared; only a video
        // still waiting is left out, since it is a root just for the time being.
        const auto* video = root->GetComponent<Engine::VideoPlayer>();
        if (!video || video->IsPrepared()) ++count;
    }
    return count;
}

TEST_F(GalleryRun, TheMenuListsEveryPageFileInOrderWithItsTitle) {
    std::size_t files = 0;
    // Looks at the folder itself and not below it, and counts only .json files, so a page file
    // that the menu misses makes the two numbers differ.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SINKHOLE_CONTENT_DIR) / PagesFolder)) {
        files += entry.path().extension() == ".json" ? 1 : 0;
    }
    const auto& pages = menu->Pages();
    ASSERT_EQ(pages.size(), files);
    const Engine::Transform& entries = Find("Menu/Entries").GetTransform();
    ASSERT_EQ(entries.ChildCount(), static_cast<int>(pages.size()));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(pages[i].name);
        if (i > 0) {
            // Equal orders are allowed next to each other; only a falling order is wrong.
            EXPECT_LE(pages[i - 1].order, pages[i].order);
        }
        const SceneObject& entry = entries.GetChild(static_cast<int>(i))->Object();
        EXPECT_EQ(entry.GetTransform().Find("Title")->Object().GetComponent<Engine::Text>()->GetText(), pages[i].title);
        EXPECT_EQ(entry.GetTransform().Find("Summary")->Object().GetComponent<Engine::Text>()->GetText(), pages[i].summary);
        EXPECT_FALSE(pages[i].title.empty());
    }
    ExpectMenuShown();
}

TEST_F(GalleryRun, AClickOnAnEntryOpensItsPage) {
    const GalleryEntry& page = SecondPage();
    Click(Find("Menu/Entries/" + page.name));
    ExpectPageShown(page);
    EXPECT_NE(Find("Page").GetTransform().Find(page.content->Root()->Name()), nullptr);
}

// The same test runs once for each way back, and the parameter holds the action that performs it.
class GalleryBack : public GalleryRun, public ::testing::WithParamInterface<BackCase> {};

TEST_P(GalleryBack, ReturnsToTheMenuAndRemovesThePage) {
    const std::size_t onMenu = Scene().ObjectCount();
    ASSERT_TRUE(menu->Open(SecondPage().name));
    session->Step();
    // Makes sure that the page did add objects; without this, a page that opened empty would pass
    // the final comparison.
    ASSERT_GT(Scene().ObjectCount(), onMenu);
    GetParam().back(*session);
    session->Step();
    ExpectMenuShown();
    EXPECT_EQ(Scene().ObjectCount(), onMenu);
}

INSTANTIATE_TEST_SUITE_P(Ways, GalleryBack, ::testing::Values(BackKey, BackButton), Testing::CaseName());

TEST_F(GalleryRun, TheBackKeyOnTheMenuKeepsTheMenu) {
    const std::size_t onMenu = Scene().ObjectCount();
    // The key is only queued here and takes effect in the step that follows.
    session->GetInput().QueueKeyDown(Engine::Key::Back);
    session->Step();
    ExpectMenuShown();
    EXPECT_EQ(Scene().ObjectCount(), onMenu);
}

// Goes through every page in one session, so whatever one page leaves behind also shows in the
// counts of those after it.
TEST_F(GalleryRun, EveryPageOpensItsUiInThePageAreaAndItsOtherPiecesInTheSceneAndLeavesNothingBehind) {
    const std::size_t onMenu = Scene().ObjectCount();
    const std::size_t rootsOnMenu = Scene().Roots().size();
    for (const GalleryEntry& page : menu->Pages()) {
        SCOPED_TRACE(page.name);
        int ui = 0, other = 0;
        // Sorts the page's roots by whether they have a RectTransform: those with one are expected
        // as children of the page area, the others as additional roots of the scene.
        for (const SceneObject* root : page.content->Roots()) (root->GetComponent<Engine::RectTransform>() ? ui : other)++;
        ASSERT_TRUE(menu->Open(page.name));
        // Several frames, so that the page's components also get to update and any error they log
        // is caught at the end.
        for (int frame = 0; frame < 5; ++frame) session->Step();
        ExpectPageShown(page);
        EXPECT_EQ(PageAreaChildren(), ui);
        // Videos that wait are left out because they belong to the page area and are roots only
        // until they are prepared.
        EXPECT_EQ(RootsBesidesWaitingVideos(Scene()), rootsOnMenu + static_cast<std::size_t>(other));
        menu->ShowMenu();
        session->Step();
        EXPECT_EQ(Scene().ObjectCount(), onMenu);
    }
    // Checked once after all the pages, so an error logged while a page was opening, running or
    // closing fails the test.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.message;
}

TEST_F(GalleryRun, OpeningAPageReplacesTheOneOpen) {
    const std::size_t onMenu = Scene().ObjectCount();
    ASSERT_TRUE(menu->Open(menu->Pages()[0].name));
    session->Step();
    const std::size_t withFirst = Scene().ObjectCount();
    ASSERT_TRUE(menu->Open(SecondPage().name));
    session->Step();
    ExpectPageShown(SecondPage());
    // Exactly one child: the first page's content must be gone and not merely hidden behind the
    // second.
    EXPECT_EQ(PageAreaChildren(), 1);
    // Back from the second page: nothing of either page is left.
    menu->ShowMenu();
    session->Step();
    EXPECT_EQ(Scene().ObjectCount(), onMenu);
    // Shows that the first page had added objects, so the equal count above means they were
    // removed.
    EXPECT_GT(withFirst, onMenu);
}

TEST_F(GalleryRun, AnUnknownPageChangesNothing) {
    ASSERT_TRUE(menu->Open(SecondPage().name));
    // The refusal has to come before the open page is taken away, since that page must still be
    // shown.
    EXPECT_FALSE(menu->Open("NoSuchPage"));
    ExpectPageShown(SecondPage());
}

TEST_F(GalleryRun, StartingAtAPageOpensIt) {
    // A copy, not a reference: the entries belong to the menu, which goes with the session on the
    // next line.
    const GalleryEntry page = SecondPage();
    session.reset();
    Start(page.name);
    ExpectPageShown(page);
}

// Starting and listing must refuse an unknown page with the same text, so both are compared with
// what NoSuchPage makes of the list.
TEST(GalleryStart, AnUnknownPageIsRefusedWithTheListOfPages) {
    Engine::LogCapture quiet;
    auto listed = ListGalleryPages(SINKHOLE_CONTENT_DIR);
    ASSERT_TRUE(listed) << listed.ErrorText();
    const std::string expected = NoSuchPage("UiNothing", listed.Value());
    auto started = StartGallery(GallerySettings(SINKHOLE_CONTENT_DIR), "UiNothing");
    ASSERT_FALSE(started);
    EXPECT_EQ(started.ErrorText(), expected);
    auto listedWithPage = ListGalleryPages(SINKHOLE_CONTENT_DIR, "UiNothing");
    ASSERT_FALSE(listedWithPage);
    EXPECT_EQ(listedWithPage.ErrorText(), expected);
    // Looks for the first two names joined by a comma, because two texts that both lacked the list
    // would still be equal above.
    EXPECT_NE(expected.find(listed.Value().front().name + ", " + listed.Value()[1].name), std::string::npos) << expected;
}

TEST(GalleryStart, AFolderWithoutTheGalleryIsAnErrorToShow) {
    Engine::LogCapture quiet;
    // An existing folder that has no gallery in it, so the failure comes from the missing gallery
    // and not from a missing folder.
    const std::filesystem::path gameOnly = std::filesystem::path(SINKHOLE_CONTENT_DIR) / "stages";
    auto started = StartGallery(GallerySettings(gameOnly));
    ASSERT_FALSE(started);
    EXPECT_TRUE(started.ErrorText().starts_with("cannot load the gallery: ")) << started.ErrorText();
}

}  // namespace
}  // namespace Gallery
