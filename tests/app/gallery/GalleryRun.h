#pragma once
// The gallery of the shipped content, started on its menu, for the tests of
// the menu: finding its objects, clicking them with the pointer through the
// event system, and what the menu and an open page look like.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/gallery/GalleryMenu.h"
#include "app/gallery/GalleryStart.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "tests/common/StoreFixture.h"

namespace Gallery {

/// Presses and releases the pointer over the centre of a UI element, a frame each.
inline void ClickAt(Game::GameSession& session, Engine::SceneObject& element) {
    Engine::Vec2 centre(0.0f);
    for (const Engine::Vec3& c : element.GetComponent<Engine::RectTransform>()->WorldCorners()) centre += Engine::Vec2(c.x, c.y) * 0.25f;
    session.GetInput().QueuePointerDown(centre);
    session.Step();
    session.GetInput().QueuePointerUp(centre);
    session.Step();
}

inline Game::SessionSettings GallerySettings(const std::filesystem::path& content, Engine::KeyValueStore* store = nullptr) {
    Game::SessionSettings settings;
    settings.contentDir = content;
    settings.store = store;
    return settings;
}

class GalleryRun : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    void Start(const std::string& page = {}) {
        session.reset();
        auto started = StartGallery(GallerySettings(SINKHOLE_CONTENT_DIR, store.get()), page);
        ASSERT_TRUE(started) << started.ErrorText();
        session = std::move(started.Value());
        menu = Scene().FindObjectOfType<GalleryMenu>(true);
        ASSERT_NE(menu, nullptr);
        ASSERT_GE(menu->Pages().size(), 2u);
        session->Step();
    }

    Engine::Scene& Scene() { return session->GetScene(); }
    /// The object at `path` below the UI root, active or not.
    Engine::SceneObject& Find(const std::string& path) {
        Engine::SceneObject* ui = Scene().Find("UI");
        Engine::Transform* found = ui ? ui->GetTransform().Find(path) : nullptr;
        if (!found) {
            ADD_FAILURE() << "no object UI/" << path;
            return *ui;
        }
        return found->Object();
    }
    std::string TextOf(const std::string& path) { return Find(path).GetComponent<Engine::Text>()->GetText(); }
    std::string HeaderTitle() { return TextOf("Header/Title"); }
    bool BackShown() { return Find("Header/BackButton").ActiveSelf(); }
    int PageAreaChildren() { return Find("Page").GetTransform().ChildCount(); }
    void Click(Engine::SceneObject& element) { ClickAt(*session, element); }
    /// The page the tests open: not the first, so a page picked by position is seen.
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

/// A way back from a page to the menu.
struct BackCase {
    std::string name;
    void (*back)(Game::GameSession& session);
};

inline const BackCase BackKey{"BackKey", [](Game::GameSession& s) { s.GetInput().QueueKeyDown(Engine::Key::Back); }};
inline const BackCase BackButton{
    "BackButton", [](Game::GameSession& s) { ClickAt(s, s.GetScene().Find("UI")->GetTransform().Find("Header/BackButton")->Object()); }};

}  // namespace Gallery
