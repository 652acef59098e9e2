#include "app/gallery/GalleryMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/gallery/GalleryStart.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "tests/common/CaseName.h"
#include "tests/common/StoreFixture.h"

namespace Gallery {
namespace {

using Engine::SceneObject;

/// Presses and releases the pointer over the centre of a UI element, a frame each.
void ClickAt(Game::GameSession& session, SceneObject& element) {
    Engine::Vec2 centre(0.0f);
    for (const Engine::Vec3& c : element.GetComponent<Engine::RectTransform>()->WorldCorners()) centre += Engine::Vec2(c.x, c.y) * 0.25f;
    session.GetInput().QueuePointerDown(centre);
    session.Step();
    session.GetInput().QueuePointerUp(centre);
    session.Step();
}

Game::SessionSettings Settings(const std::filesystem::path& content, Engine::KeyValueStore* store = nullptr) {
    Game::SessionSettings settings;
    settings.contentDir = content;
    settings.store = store;
    return settings;
}

/// The gallery of the shipped content, started on its menu.
class GalleryRun : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    void Start(const std::string& page = {}) {
        session.reset();
        auto started = StartGallery(Settings(SINKHOLE_CONTENT_DIR, store.get()), page);
        ASSERT_TRUE(started) << started.ErrorText();
        session = std::move(started.Value());
        menu = Scene().FindObjectOfType<GalleryMenu>(true);
        ASSERT_NE(menu, nullptr);
        ASSERT_GE(menu->Pages().size(), 2u);
        session->Step();
    }

    Engine::Scene& Scene() { return session->GetScene(); }
    /// The object at `path` below the UI root, active or not.
    SceneObject& Find(const std::string& path) {
        SceneObject* ui = Scene().Find("UI");
        Engine::Transform* found = ui ? ui->GetTransform().Find(path) : nullptr;
        if (!found) {
            ADD_FAILURE() << "no object UI/" << path;
            return *ui;
        }
        return found->Object();
    }
    std::string HeaderTitle() { return Find("Header/Title").GetComponent<Engine::Text>()->GetText(); }
    bool BackShown() { return Find("Header/BackButton").ActiveSelf(); }
    int PageAreaChildren() { return Find("Page").GetTransform().ChildCount(); }
    void Click(SceneObject& element) { ClickAt(*session, element); }
    /// The page the test opens: not the first, so a page picked by position is seen.
    const GalleryEntry& SecondPage() { return menu->Pages()[1]; }

    void ExpectMenuShown() {
        EXPECT_EQ(menu->OpenPage(), "");
        EXPECT_TRUE(Find("Menu").ActiveSelf());
        EXPECT_FALSE(BackShown());
        EXPECT_EQ(HeaderTitle(), "Gallery");
        EXPECT_EQ(PageAreaChildren(), 0);
    }
    void ExpectPageShown(const GalleryEntry& page) {
        EXPECT_EQ(menu->OpenPage(), page.name);
        EXPECT_FALSE(Find("Menu").ActiveSelf());
        EXPECT_TRUE(BackShown());
        EXPECT_EQ(HeaderTitle(), page.title);
    }

    Engine::LogCapture log;
    Testing::TempStore store;
    std::unique_ptr<Game::GameSession> session;
    GalleryMenu* menu = nullptr;
};

TEST_F(GalleryRun, TheMenuListsEveryPageFileInOrderWithItsTitle) {
    std::size_t files = 0;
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

// Ways back from a page to the menu.
struct BackCase {
    std::string name;
    void (*back)(Game::GameSession& session);
};

class GalleryBack : public GalleryRun, public ::testing::WithParamInterface<BackCase> {};

TEST_P(GalleryBack, ReturnsToTheMenuAndRemovesThePage) {
    const std::size_t onMenu = Scene().ObjectCount();
    ASSERT_TRUE(menu->Open(SecondPage().name));
    session->Step();
    ASSERT_GT(Scene().ObjectCount(), onMenu);
    GetParam().back(*session);
    session->Step();
    ExpectMenuShown();
    EXPECT_EQ(Scene().ObjectCount(), onMenu);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GalleryBack,
    ::testing::Values(BackCase{"BackKey", [](Game::GameSession& s) { s.GetInput().QueueKeyDown(Engine::Key::Back); }},
                      BackCase{"BackButton",
                               [](Game::GameSession& s) {
                                   ClickAt(s, s.GetScene().Find("UI")->GetTransform().Find("Header/BackButton")->Object());
                               }}),
    Testing::CaseName());

TEST_F(GalleryRun, TheBackKeyOnTheMenuKeepsTheMenu) {
    const std::size_t onMenu = Scene().ObjectCount();
    session->GetInput().QueueKeyDown(Engine::Key::Back);
    session->Step();
    ExpectMenuShown();
    EXPECT_EQ(Scene().ObjectCount(), onMenu);
}

TEST_F(GalleryRun, EveryPageOpensItsUiInThePageAreaAndItsOtherPiecesInTheSceneAndLeavesNothingBehind) {
    const std::size_t onMenu = Scene().ObjectCount();
    const std::size_t rootsOnMenu = Scene().Roots().size();
    for (const GalleryEntry& page : menu->Pages()) {
        SCOPED_TRACE(page.name);
        int ui = 0, other = 0;
        for (const SceneObject* root : page.content->Roots()) (root->GetComponent<Engine::RectTransform>() ? ui : other)++;
        ASSERT_TRUE(menu->Open(page.name));
        for (int frame = 0; frame < 5; ++frame) session->Step();
        ExpectPageShown(page);
        EXPECT_EQ(PageAreaChildren(), ui);
        EXPECT_EQ(Scene().Roots().size(), rootsOnMenu + static_cast<std::size_t>(other));
        menu->ShowMenu();
        session->Step();
        EXPECT_EQ(Scene().ObjectCount(), onMenu);
    }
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
    EXPECT_EQ(PageAreaChildren(), 1);
    // Back from the second page: nothing of either page is left.
    menu->ShowMenu();
    session->Step();
    EXPECT_EQ(Scene().ObjectCount(), onMenu);
    EXPECT_GT(withFirst, onMenu);
}

TEST_F(GalleryRun, AnUnknownPageChangesNothing) {
    ASSERT_TRUE(menu->Open(SecondPage().name));
    EXPECT_FALSE(menu->Open("NoSuchPage"));
    ExpectPageShown(SecondPage());
}

TEST_F(GalleryRun, StartingAtAPageOpensIt) {
    const GalleryEntry page = SecondPage();
    session.reset();
    Start(page.name);
    ExpectPageShown(page);
}

TEST(GalleryStart, AnUnknownPageIsRefusedWithTheListOfPages) {
    Engine::LogCapture quiet;
    auto listed = ListGalleryPages(SINKHOLE_CONTENT_DIR);
    ASSERT_TRUE(listed) << listed.ErrorText();
    const std::string expected = NoSuchPage("UiNothing", listed.Value());
    auto started = StartGallery(Settings(SINKHOLE_CONTENT_DIR), "UiNothing");
    ASSERT_FALSE(started);
    EXPECT_EQ(started.ErrorText(), expected);
    auto listedWithPage = ListGalleryPages(SINKHOLE_CONTENT_DIR, "UiNothing");
    ASSERT_FALSE(listedWithPage);
    EXPECT_EQ(listedWithPage.ErrorText(), expected);
    EXPECT_NE(expected.find(listed.Value().front().name + ", " + listed.Value()[1].name), std::string::npos) << expected;
}

TEST(GalleryStart, AFolderWithoutTheGalleryIsAnErrorToShow) {
    Engine::LogCapture quiet;
    const std::filesystem::path gameOnly = std::filesystem::path(SINKHOLE_CONTENT_DIR) / "stages";
    auto started = StartGallery(Settings(gameOnly));
    ASSERT_FALSE(started);
    EXPECT_TRUE(started.ErrorText().starts_with("cannot load the gallery: ")) << started.ErrorText();
}

}  // namespace
}  // namespace Gallery
