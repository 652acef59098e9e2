/*
 * Checks the screen side of DeviceManager against a virtual Screen and display metrics that each
 * test can set. Creating the manager measures the ratio of the sides, so tests choose the size
 * first and place the manager after; later queries answer from that stored ratio, while the
 * orientation follows the current size. HeldClass folds the four class predicates into one value,
 * which lets the parameterised cases catch overlapping ranges too. Further tests cover queries
 * before creation, the native size and diagonal, the resolution flag and a second manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/core/Time.h"
#include "tests/common/CaseName.h"
#include "tests/framework/services/DeviceManagerFixture.h"

using namespace Engine;
using Quorvel::Standard::DeviceManager;

namespace {

enum class ScreenClass { None, Ipad, GalaxyTab, Standard, Galaxy };

// The one class that holds, or None; a failure when more than one does.
ScreenClass HeldClass() {
    // All four predicates are asked before any is judged, so an overlap shows even when the first
    // one holds.
    const std::pair<bool, ScreenClass> tests[] = {{DeviceManager::IpadScreen(), ScreenClass::Ipad},
                                                  {DeviceManager::GalaxyTabScreen(), ScreenClass::GalaxyTab},
                                                  {DeviceManager::StandardScreen(), ScreenClass::Standard},
                                                  {DeviceManager::GalaxyScreen(), ScreenClass::Galaxy}};
    int held = 0;
    ScreenClass found = ScreenClass::None;
    for (const auto& [holds, screenClass] : tests) {
        if (!holds) continue;
        ++held;
        found = screenClass;
    }
    EXPECT_LE(held, 1) << "two screen classes hold at once";
    return found;
}

struct ScreenCase {
    std::string name;
    int width;
    int height;
    // Longer side over shorter, written to four decimals: 2340 / 1080 = 2.16667 stands as 2.1667,
    // which is why the check allows 1e-4.
    float ratio;
    ScreenClass screenClass;
};

class DeviceManagerScreenClass : public Testing::DeviceManagerFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(DeviceManagerScreenClass, TheRatioIsLongOverShortAndPicksExactlyOneClass) {
    const ScreenCase& c = GetParam();
    // The size has to be set before the manager is placed. In the other order every row would be
    // measured at the fixture's 1080 x 2340.
    screen.SetSize(c.width, c.height);
    PlaceManager();
    EXPECT_NEAR(DeviceManager::ScreenRatio(), c.ratio, 1e-4f);
    EXPECT_EQ(HeldClass(), c.screenClass);
}

// The borders lie at 1.45, 1.7 and 1.9, and each belongs to the class above it: 1450 / 1000 is
// GalaxyTab, 1449 / 1000 still Ipad. Rows one pixel apart pin the direction of each comparison. A
// side of 0 leaves the ratio at 0, which must hold no class although it too lies below 1.45.
INSTANTIATE_TEST_SUITE_P(
    Screens, DeviceManagerScreenClass,
    ::testing::Values(ScreenCase{"Portrait1080x2340IsGalaxy", 1080, 2340, 2.1667f, ScreenClass::Galaxy},
                      ScreenCase{"Landscape2340x1080GivesTheSameRatio", 2340, 1080, 2.1667f, ScreenClass::Galaxy},
                      ScreenCase{"Portrait1536x2048IsIpad", 1536, 2048, 1.3333f, ScreenClass::Ipad},
                      ScreenCase{"Portrait1200x1920IsGalaxyTab", 1200, 1920, 1.6f, ScreenClass::GalaxyTab},
                      ScreenCase{"Portrait1080x1920IsStandard", 1080, 1920, 1.7778f, ScreenClass::Standard},
                      ScreenCase{"Exactly1_45IsGalaxyTab", 1000, 1450, 1.45f, ScreenClass::GalaxyTab},
                      ScreenCase{"JustBelow1_45IsIpad", 1000, 1449, 1.449f, ScreenClass::Ipad},
                      ScreenCase{"Exactly1_7IsStandard", 1000, 1700, 1.7f, ScreenClass::Standard},
                      ScreenCase{"JustBelow1_7IsGalaxyTab", 1000, 1699, 1.699f, ScreenClass::GalaxyTab},
                      ScreenCase{"Exactly1_9IsGalaxy", 1000, 1900, 1.9f, ScreenClass::Galaxy},
                      ScreenCase{"JustBelow1_9IsStandard", 1000, 1899, 1.899f, ScreenClass::Standard},
                      ScreenCase{"SquareIsIpad", 900, 900, 1.0f, ScreenClass::Ipad},
                      ScreenCase{"ZeroWidthLeavesTheRatioAt0", 0, 1280, 0.0f, ScreenClass::None},
                      ScreenCase{"ZeroHeightLeavesTheRatioAt0", 720, 0, 0.0f, ScreenClass::None}),
    Testing::CaseName{});

using DeviceManagerTest = Testing::DeviceManagerFixture;

TEST_F(DeviceManagerTest, AZeroSizedScreenHoldsNoClassAndIsLogged) {
    screen.SetSize(0, 0);
    PlaceManager();
    EXPECT_EQ(HeldClass(), ScreenClass::None);
    // One warning in total, although four predicates were asked after the creation: the queries do
    // not repeat it.
    EXPECT_EQ(log.Count(LogLevel::Warning, "its ratio stays 0"), 1);
}

TEST_F(DeviceManagerTest, BeforeCreationTheFirstQueryMeasuresTheScreenOnce) {
    screen.SetSize(1536, 2048);
    // With no manager yet, this query itself measures 2048 / 1536 = 1.3333 and stores it. The
    // change to 1080 x 1920 (1.7778) stays unseen until a manager is created.
    EXPECT_TRUE(DeviceManager::IpadScreen()) << "a component created before the manager sees the class";
    screen.SetSize(1080, 1920);
    EXPECT_TRUE(DeviceManager::IpadScreen()) << "the ratio was measured once";
    PlaceManager();
    EXPECT_TRUE(DeviceManager::StandardScreen()) << "the manager's creation measures anew";
}

TEST_F(DeviceManagerTest, AContextWithoutAScreenHoldsNoClassUntilItHasOne) {
    EngineContext bare;
    // Makes the bare context the one the static queries read. Otherwise they would find the
    // fixture's screen and report Galaxy.
    ActiveContext other(bare);
    EXPECT_EQ(HeldClass(), ScreenClass::None);
    // A missing screen must not be stored as a finished measurement: once one exists, the next
    // query finds 1920 / 1200 = 1.6.
    bare.Emplace<Screen>(1200, 1920);
    EXPECT_TRUE(DeviceManager::GalaxyTabScreen());
}

TEST_F(DeviceManagerTest, TheScreenIsMeasuredOnceAndALaterRotationChangesNothing) {
    settings.display = DisplayMetrics{1080, 2340, 480.0f};
    PlaceManager();
    screen.SetSize(2340, 1080);
    EXPECT_TRUE(DeviceManager::Landscape()) << "the orientation itself is live";
    // A square would give ratio 1 and the class Ipad if it were measured again. It also shows that
    // equal sides do not count as landscape.
    screen.SetSize(1000, 1000);
    EXPECT_NEAR(DeviceManager::ScreenRatio(), 2.1667f, 1e-4f);
    EXPECT_TRUE(DeviceManager::GalaxyScreen());
    EXPECT_FALSE(DeviceManager::Landscape());
}

struct DisplayCase {
    std::string name;
    DisplayMetrics display;
    // The virtual screen's density, which is used when the display reports 0.
    float screenDpi;
    float width;
    float height;
    float diagonal;
};

class DeviceManagerDisplay : public Testing::DeviceManagerFixture, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DeviceManagerDisplay, TheNativeSizeAndDiagonalComeFromTheDisplay) {
    const DisplayCase& c = GetParam();
    settings.display = c.display;
    screen.SetDpi(c.screenDpi);
    // Differs from the native 1080 x 2340, so the reported size tells which source was used.
    screen.SetSize(720, 1280);
    PlaceManager();
    EXPECT_EQ(DeviceManager::ScreenWidth(), c.width);
    EXPECT_EQ(DeviceManager::ScreenHeight(), c.height);
    EXPECT_NEAR(DeviceManager::DiagonalInches(), c.diagonal, 1e-3f);
}

// The diagonal is the pixel diagonal over the density: 2577.21 / 480 = 5.3692, and 2577.21 / 240 =
// 10.7384 with the screen's density. When both densities are 0 the result is 0, not a division by
// 0.
INSTANTIATE_TEST_SUITE_P(
    Displays, DeviceManagerDisplay,
    ::testing::Values(
        // sqrt(1080² + 2340²) = 2577.21
        DisplayCase{"NativeSizeAtDisplayDpi", {1080, 2340, 480.0f}, 0.0f, 1080.0f, 2340.0f, 5.3692f},
        DisplayCase{"DpiZeroGivesDiagonalZero", {1080, 2340, 0.0f}, 0.0f, 1080.0f, 2340.0f, 0.0f},
        DisplayCase{"TheScreensDpiStandsInForTheDisplays", {1080, 2340, 0.0f}, 240.0f, 1080.0f, 2340.0f, 10.7384f},
        // A headless run: the display tells nothing, the virtual screen stands in (sqrt(720² + 1280²) = 1468.60).
        DisplayCase{"AnUnknownDisplayTakesTheScreensSize", {0, 0, 0.0f}, 160.0f, 720.0f, 1280.0f, 9.1788f}),
    Testing::CaseName{});

TEST_F(DeviceManagerTest, CreationKeepsTheScreenAwakeAndAsksFor60FramesASecond) {
    // Starts from a rate other than 60, so the check below cannot pass on a value that was already
    // there.
    Time::SetTargetFrameRate(30);
    PlaceManager();
    EXPECT_TRUE(Hardware().KeptAwake());
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

TEST_F(DeviceManagerTest, ResolutionChangedHoldsUntilTheRoutineResumesInTheNextFrame) {
    EXPECT_FALSE(DeviceManager::ResolutionChanged());
    PlaceManager();
    EXPECT_TRUE(DeviceManager::ResolutionChanged());
    Frame();
    EXPECT_FALSE(DeviceManager::ResolutionChanged());
}

TEST_F(DeviceManagerTest, ASecondManagerDeactivatesItselfAndMeasuresNothing) {
    DeviceManager& first = PlaceManager();
    // Makes a second measurement visible: it would give Ipad, while the first manager's 2340 /
    // 1080 gives Galaxy.
    screen.SetSize(1536, 2048);
    DeviceManager& second = PlaceManager();
    EXPECT_EQ(DeviceManager::Instance(), &first);
    EXPECT_FALSE(second.Object().ActiveSelf());
    EXPECT_TRUE(DeviceManager::GalaxyScreen());
}

}  // namespace
