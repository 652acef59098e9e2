// The gallery's world pages: each shows its world through its own camera and
// under its world's sky, fog and light; back on the menu the gallery's camera
// shows again and the world's look is gone with the page.

#include <gtest/gtest.h>

#include <string>

#include "app/gallery/PageCamera.h"
#include "platform/render/SceneLook.h"
#include "platform/view/Camera.h"
#include "tests/app/gallery/GalleryRun.h"

namespace Gallery {
namespace {

class WorldPage : public GalleryRun, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(GetParam())); }
};

TEST_P(WorldPage, ShowsItsWorldThroughItsCameraUntilTheMenuComesBack) {
    const Engine::Camera* shown = Engine::Camera::MainOf(session->Context());
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->GetComponent<PageCamera>(), nullptr) << "the page's camera shows it, not " << shown->Object().Path();
    const Engine::SceneLook* look = Engine::SceneLook::ActiveOf(session->Context());
    ASSERT_NE(look, nullptr) << "the page brings no look";
    EXPECT_EQ(look->Object().Name(), "Scenery") << "the look in use is not the world's: " << look->Object().Path();

    BackButton.back(*session);
    shown = Engine::Camera::MainOf(session->Context());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Object().Name(), "Main Camera");
    const Engine::SceneLook* after = Engine::SceneLook::ActiveOf(session->Context());
    EXPECT_TRUE(!after || after->Object().Name() != "Scenery") << "the world's look outlived its page";
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldPage,
                         ::testing::Values("DrawWorldMeadow", "DrawWorldDesert", "DrawWorldSnow", "DrawWorldCity"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace Gallery
