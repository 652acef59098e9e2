// The play screen's fall counting, gauge easing and reload countdown.

#include <gtest/gtest.h>

#include "game/screens/PlayScreen.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/common/CaseName.h"
#include "tests/common/SceneFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// Checks how the play screen turns fallen runners into a gauge value and a completion call, and
// how it counts a reload down to its end call. The fixture wires an image and a text into the
// screen, counts both callbacks, and runs Init last, once these are in place. Tests then call the
// screen directly and let time pass through Steps, on which the easing and the countdown depend.
class PlayScreenTest : public Testing::SceneFixture {
protected:
    PlayScreenTest() {
        SceneObject& root = scene.CreateObject("Play");
        gauge = scene.CreateObject("Gauge", &root.GetTransform()).AddComponent<Image>();
        text = scene.CreateObject("Reload", &root.GetTransform()).AddComponent<Text>();
        screen = root.AddComponent<PlayScreen>();
        screen->enemyGauge = gauge;
        screen->reloadText = text;
        screen->onAllEnemiesFallen = [this] { ++completions; };
        screen->onReloadEnd = [this] { ++reloadEnds; };
        screen->Init();
    }
    // One physics step per frame.
    void Steps(int count) { Frames(count, 0.02f); }

    Screen display{720, 1280};
    ProvidedService<Screen> provideDisplay{context, display};
    Image* gauge;
    Text* text;
    PlayScreen* screen;
    int completions = 0;
    int reloadEnds = 0;
};

// ReloadLabel is static, so these cases run without the screen fixture.
struct LabelCase {
    const char* name;
    float seconds;
    const char* label;
};
class PlayScreenLabel : public ::testing::TestWithParam<LabelCase> {};

}  // namespace

TEST_F(PlayScreenTest, GaugeEasesTowardTheStandingShareAndTheLastFallCompletes) {
    screen->SetEnemyCount(4);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 1.0f);
    for (float target : {0.75f, 0.5f, 0.25f}) {
        const float before = gauge->FillAmount();
        screen->OnEnemyFallen();
        EXPECT_FLOAT_EQ(gauge->FillAmount(), before) << "the first change comes after a physics step";
        Steps(1);
        // A step covers 8% of the remaining distance: after the first fall, 1.0 moves to 1.0 -
        // 0.25 x 0.08 = 0.98.
        EXPECT_NEAR(gauge->FillAmount(), before + (target - before) * 0.08f, 1e-5f);
        Steps(200);
        EXPECT_NEAR(gauge->FillAmount(), target, 1e-3f);
    }
    EXPECT_EQ(completions, 0);
    screen->OnEnemyFallen();
    // The last fall skips the easing: the gauge is empty at once and no routine is left running.
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(screen->RoutineCount(), 0u);
}

TEST_F(PlayScreenTest, InitResetsTheCountsButKeepsTheTotal) {
    screen->SetEnemyCount(3);
    screen->OnEnemyFallen();
    Steps(10);
    // Interrupts an easing at about 0.81 on its way to 2/3, so a full gauge afterwards comes from
    // Init.
    screen->Init();
    EXPECT_EQ(screen->fallenEnemyCount, 0);
    EXPECT_EQ(screen->totalEnemyCount, 3);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 1.0f);
    EXPECT_FALSE(text->Object().ActiveSelf());
}

TEST_F(PlayScreenTest, ReloadCountsDownOneAndAHalfTimesFasterThanPhysics) {
    screen->ShowReload(0.5f);
    EXPECT_TRUE(text->Object().ActiveSelf());
    EXPECT_EQ(text->GetText(), "Reload 0.5");
    // 0.5 / (1.5 x 0.02) = 16.7: the first decrement runs at once, 16 more steps end it.
    Steps(15);
    EXPECT_EQ(reloadEnds, 0);
    // Sixteen decrements of 0.03 leave 0.02, which already reads as 0.0 although the reload is
    // still running; the next one goes below zero and ends it.
    EXPECT_EQ(text->GetText(), "Reload 0.0");
    Steps(1);
    EXPECT_EQ(reloadEnds, 1);
    EXPECT_FALSE(text->Object().ActiveSelf());
}

TEST_F(PlayScreenTest, ASecondReloadReplacesTheFirst) {
    screen->ShowReload(2.4f);
    Steps(20);
    screen->ShowReload(0.5f);
    EXPECT_EQ(text->GetText(), "Reload 0.5");
    // The first reload would need about 80 steps in all, so had it survived, it would have raised
    // the count to 2.
    Steps(200);
    EXPECT_EQ(reloadEnds, 1);
}

TEST_P(PlayScreenLabel, FormatsWithOneDecimal) { EXPECT_EQ(PlayScreen::ReloadLabel(GetParam().seconds), GetParam().label); }

// 1.25 has an exact binary form, so it is a true tie between 1.2 and 1.3 and goes to the even
// digit.
INSTANTIATE_TEST_SUITE_P(Seconds, PlayScreenLabel,
                         ::testing::Values(LabelCase{"Shortest", 0.5f, "Reload 0.5"}, LabelCase{"Longest", 2.4f, "Reload 2.4"},
                                           LabelCase{"HalfwayRoundsToEven", 1.25f, "Reload 1.2"},
                                           LabelCase{"Zero", 0.0f, "Reload 0.0"}),
                         Testing::CaseName());
