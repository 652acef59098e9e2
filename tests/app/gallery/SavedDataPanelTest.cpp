/*
 * Checks the page that shows the shipped settings next to the player's saved progress. The fixture
 * writes experience, rank and best score into a temporary store, starts the gallery on it and
 * steps once. The tests read the two text blocks, then click the button that adds experience and
 * follow the change in the store as well as on the page.
 */
#include "app/gallery/SavedDataPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/gallery/GalleryStart.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "tests/common/StoreFixture.h"

namespace Gallery {
namespace {

/// The gallery of the shipped content opened at the deployment and saved-data page.
class SavedDataPage : public ::testing::Test {
protected:
    void SetUp() override {
        // The values are written before the session starts, so the page finds them at its first
        // showing.
        store.Store().SetInt("Exp", 100);
        store.Store().SetInt("MainRank", 3);
        store.Store().SetInt("BestScore", 4711);
        Game::SessionSettings settings;
        settings.contentDir = SINKHOLE_CONTENT_DIR;
        settings.store = store.get();
        auto started = StartGallery(settings, "FrameworkSavedData");
        ASSERT_TRUE(started) << started.ErrorText();
        session = std::move(started.Value());
        session->Step();
    }

    Engine::SceneObject& Find(const std::string& path) {
        Engine::Transform* found = session->GetScene().Find("UI")->GetTransform().Find("Page/FrameworkSavedData/" + path);
        if (!found) throw std::runtime_error("no object " + path + " on the page");
        return found->Object();
    }
    std::string TextOf(const std::string& path) { return Find(path).GetComponent<Engine::Text>()->GetText(); }

    /// Presses and releases the pointer over the centre of the element, a frame each.
    void Click(Engine::SceneObject& element) {
        // A quarter of each of the four corners adds up to their average: corners (100, 50), (300,
        // 50), (300, 90) and (100, 90) give (200, 70).
        Engine::Vec2 centre(0.0f);
        for (const Engine::Vec3& c : element.GetComponent<Engine::RectTransform>()->WorldCorners()) {
            centre += Engine::Vec2(c.x, c.y) * 0.25f;
        }
        session->GetInput().QueuePointerDown(centre);
        session->Step();
        session->GetInput().QueuePointerUp(centre);
        session->Step();
    }

    Engine::LogCapture log;
    Testing::TempStore store;
    std::unique_ptr<Game::GameSession> session;
};

}  // namespace

TEST_F(SavedDataPage, ShowsTheShippedSettingsAndTheSavedValues) {
    const std::string settings = TextOf("Settings/Lines");
    EXPECT_NE(settings.find("Product: Sinkhole\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Released: 2026-06-15 09:00\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Policy: https://www.quorvel.com/privacy-policy"), std::string::npos) << settings;
    const std::string saved = TextOf("Saved/Lines");
    // One string covers four lines, so their order is checked too. With 100 experience and 25
    // points into rank 3, that rank starts at 75 and, being 75 wide, ends at 150.
    EXPECT_NE(saved.find("Best score: 4711\nRank: 3 (25 of 75 points in it)\nExperience: 100\nSound: on"), std::string::npos)
        << saved;
    // The capture is declared before the session, so it also counts errors logged while the
    // gallery was starting.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(SavedDataPage, TheButtonTakesExperienceAndShowsTheRankItLeadsTo) {
    Click(Find("TakeExp"));
    // A click adds 40. At 140 the player is still below 150, where rank 3 ends, so the rank must
    // stay; the second click leads to 180, which is 30 points into rank 4.
    EXPECT_EQ(store.Store().GetInt("Exp", 0), 140);
    EXPECT_EQ(store.Store().GetInt("MainRank", 0), 3);
    Click(Find("TakeExp"));
    EXPECT_EQ(store.Store().GetInt("Exp", 0), 180);
    EXPECT_EQ(store.Store().GetInt("MainRank", 0), 4);
    EXPECT_NE(TextOf("Saved/Lines").find("Rank: 4 (30 of 100 points in it)\nExperience: 180"), std::string::npos)
        << TextOf("Saved/Lines");
}

}  // namespace Gallery
