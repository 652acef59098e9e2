// The game's screens laid out on screens of each class: the title, complete
// and fail screens keep their elements on a long phone and a tablet, and
// their buttons clear of the player.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "game/player/PlayerCtrl.h"
#include "game/session/GameSession.h"
#include "game/stage/Stage.h"
#include "platform/physics/BoxCollider.h"
#include "platform/view/Camera.h"
#include "platform/core/Log.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/common/CaseName.h"
#include "tests/common/StoreFixture.h"

using namespace Engine;

namespace {

struct LayoutCase {
    std::string name;
    int width;
    int height;
    float titleY;   // the title's anchored y
    float buttonY;  // the start button's
    float nextY;    // the complete screen's next button's
};

class ScreenLayout : public ::testing::TestWithParam<LayoutCase> {
protected:
    void SetUp() override {
        Game::SessionSettings settings;
        settings.contentDir = SINKHOLE_CONTENT_DIR;
        settings.store = store.get();
        settings.screenWidth = GetParam().width;
        settings.screenHeight = GetParam().height;
        auto created = Game::GameSession::Create(settings);
        ASSERT_TRUE(created) << created.ErrorText();
        session = std::move(created.Value());
        session->Step();
    }

    RectTransform& Element(const std::string& path) {
        Transform* found = session->GetScene().Find("UI")->GetTransform().Find(path);
        if (!found) throw std::runtime_error("no element " + path);
        return *found->Object().GetComponent<RectTransform>();
    }

    LogCapture log;
    Testing::TempStore store;
    std::unique_ptr<Game::GameSession> session;
};

::testing::AssertionResult OnTheCanvas(RectTransform& element, RectTransform& canvas) {
    const std::array<Vec3, 4> inner = element.WorldCorners();
    const std::array<Vec3, 4> outer = canvas.WorldCorners();
    constexpr float Slack = 0.5f;
    const bool inside = inner[0].x >= outer[0].x - Slack && inner[0].y >= outer[0].y - Slack &&
                        inner[2].x <= outer[2].x + Slack && inner[2].y <= outer[2].y + Slack;
    if (inside) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << element.Object().Path() << " spans x " << inner[0].x << ".." << inner[2].x << ", y "
                                         << inner[0].y << ".." << inner[2].y << " on a screen of " << outer[2].x << " x "
                                         << outer[2].y;
}

TEST_P(ScreenLayout, TheScreensAdaptToTheClassAndStayOnTheScreen) {
    const LayoutCase& c = GetParam();
    // The title's name drops in once the splash is over: its place is where it lands.
    for (int frame = 0; frame < 4 * 60; ++frame) session->Step();
    // The end screens adapt when they are first shown.
    Element("Complete").Object().SetActive(true);
    Element("Fail").Object().SetActive(true);
    EXPECT_FLOAT_EQ(Element("Title/Name").AnchoredPosition().y, c.titleY);
    EXPECT_FLOAT_EQ(Element("Title/StartButton").AnchoredPosition().y, c.buttonY);
    EXPECT_FLOAT_EQ(Element("Complete/NextButton").AnchoredPosition().y, c.nextY);
    RectTransform& canvas = *session->GetScene().Find("UI")->GetComponent<RectTransform>();
    for (const char* path : {"Title/Name", "Title/Name/Tagline", "Title/StartButton", "Complete/Heading", "Complete/NextButton",
                             "Complete/Ad/HouseAdNative", "Fail/Heading", "Fail/NextButton", "Play/Hud"}) {
        EXPECT_TRUE(OnTheCanvas(Element(path), canvas));
    }
}

TEST_P(ScreenLayout, NoButtonCoversThePlayer) {
    for (int frame = 0; frame < 4 * 60; ++frame) session->Step();
    Element("Complete").Object().SetActive(true);
    Element("Fail").Object().SetActive(true);
    const Game::MainScene& conductor = *session->Conductor();
    const Game::PlayerCtrl& player = *conductor.world->currentStage->playerCtrl;
    const BoxCollider& body = *player.GetComponent<BoxCollider>();
    const Camera& camera = *Camera::MainOf(session->Context());
    // The player on the screen: the body box's width from the ground to its top
    // (the reach of arms raised in a cheer), in the plane through its centre.
    Vec2 low(1e9f), high(-1e9f);
    for (const Vec3& corner : {Vec3(-0.5f, -0.5f, 0.0f), Vec3(0.5f, -0.5f, 0.0f), Vec3(-0.5f, 0.5f, 0.0f), Vec3(0.5f, 0.5f, 0.0f)}) {
        const Vec3 screen = camera.WorldToScreenPoint(player.GetTransform().TransformPoint(body.Center() + corner * body.Size()));
        low = glm::min(low, Vec2(screen));
        high = glm::max(high, Vec2(screen));
    }
    for (const char* path : {"Title/StartButton/Face", "Complete/NextButton/Face", "Fail/NextButton/Face"}) {
        const std::array<Vec3, 4> corners = Element(path).WorldCorners();
        // At the top of its pulse the button is this much larger about its centre.
        constexpr float PulseGrowth = 1.05f;
        const Vec2 centre = 0.5f * (Vec2(corners[0]) + Vec2(corners[2]));
        const Vec2 half = 0.5f * PulseGrowth * (Vec2(corners[2]) - Vec2(corners[0]));
        const bool apart = centre.y - half.y > high.y || centre.y + half.y < low.y || centre.x - half.x > high.x || centre.x + half.x < low.x;
        EXPECT_TRUE(apart) << path << " spans y " << centre.y - half.y << ".." << centre.y + half.y << ", the player "
                           << low.y << ".." << high.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout,
                         ::testing::Values(LayoutCase{"Standard720x1280", 720, 1280, 300, -40, -20},
                                           LayoutCase{"Galaxy1080x2340", 1080, 2340, 380, -50, -20},
                                           LayoutCase{"GalaxyTab1200x1920", 1200, 1920, 270, -30, -20},
                                           LayoutCase{"Ipad1536x2048", 1536, 2048, 250, -20, -20}),
                         Testing::CaseName{});

}  // namespace
