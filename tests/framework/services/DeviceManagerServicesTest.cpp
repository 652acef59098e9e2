/*
 * Exercises the static services of DeviceManager: density and canvas conversions, vibration,
 * connectivity, installed packages, the API level and country names. Tests write their input into
 * the device settings or hand over a callback, then check the returned value or the requests the
 * recording hardware kept. Callbacks for the overlay and the mute state are handed over with a
 * component's token, and the canvas tests show that the overlay's callback ends with its
 * component. Only the density tests place a manager; the other calls answer without one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/services/IOSInstallChecker.h"
#include "platform/device/MachineDescription.h"
#include "tests/common/CaseName.h"
#include "tests/framework/services/DeviceManagerFixture.h"

using namespace Engine;
using namespace std::chrono_literals;
using Quorvel::Standard::DeviceManager;
using Quorvel::Standard::IOSInstallChecker;
using Quorvel::Standard::OverlayCanvas;

namespace {

using DeviceManagerTest = Testing::DeviceManagerFixture;

// dp <-> px ------------------------------------------------------------------------

struct DensityCase {
    std::string name;
    float dpi;
    float pxOf10Dp;
    float dpOf30Px;
};

class DeviceManagerDensity : public Testing::DeviceManagerFixture, public ::testing::WithParamInterface<DensityCase> {};

TEST_P(DeviceManagerDensity, ConvertsBetweenDpAndPixelsAtTheReportedDensity) {
    settings.display = DisplayMetrics{1080, 2340, GetParam().dpi};
    PlaceManager();
    EXPECT_FLOAT_EQ(DeviceManager::ConvertDpToPx(10.0f), GetParam().pxOf10Dp);
    EXPECT_FLOAT_EQ(DeviceManager::ConvertPxToDp(30.0f), GetParam().dpOf30Px);
}

// The factor is the density over 160: at 480 it is 3, so 10 dp become 30 px and 30 px become 10
// dp; at 320 it is 2. A reported density of 0 counts as 160, which gives factor 1 and leaves
// lengths as they are.
INSTANTIATE_TEST_SUITE_P(Densities, DeviceManagerDensity,
                         ::testing::Values(DensityCase{"At480Dpi", 480.0f, 30.0f, 10.0f},
                                           DensityCase{"At320Dpi", 320.0f, 20.0f, 15.0f},
                                           DensityCase{"NoDensityCountsAs160", 0.0f, 10.0f, 30.0f}),
                         Testing::CaseName{});

// Canvas <-> screen ----------------------------------------------------------------

class DeviceManagerCanvas : public Testing::DeviceManagerFixture {
protected:
    // An overlay of 720 x 1600 canvas units scaled from a reference height of 1280, on a 1080 x 2340 screen.
    void HandOver(OverlayCanvas canvas = {{720.0f, 1600.0f}, 1280.0f}) {
        // The lambda holds its own copy of the canvas because it is called after HandOver has
        // returned, when a reference to the parameter would dangle.
        DeviceManager::SetOverlayCanvas(Callback<OverlayCanvas&>([canvas](OverlayCanvas& out) { out = canvas; },
                                                                 overlay.Token()));
    }
    // Only this component's token and lifetime matter here; its type plays no part in the
    // conversions.
    Component& overlay = *scene.CreateObject("Overlay").AddComponent<Quorvel::Standard::IOSInstallChecker>();
};

TEST_F(DeviceManagerCanvas, ConvertsWithTheOverlaysRectangleAndTheCurrentScreen) {
    HandOver();
    EXPECT_FLOAT_EQ(DeviceManager::ConvertCanvasToScreenX(100.0f), 150.0f);   // 1080 / 720
    EXPECT_FLOAT_EQ(DeviceManager::ConvertCanvasToScreenY(100.0f), 146.25f);  // 2340 / 1600
    // The inverse of the X conversion: 150 * 720 / 1080 = 100.
    EXPECT_FLOAT_EQ(DeviceManager::ConvertScreenToCanvas(150.0f), 100.0f);
    EXPECT_FLOAT_EQ(DeviceManager::ScaleCanvasLengthReferenceToDevice(100.0f), 125.0f);  // 1600 / 1280
    // The factor becomes 1440 / 720 = 2 without a new handover, so neither the screen size nor the
    // factor may be cached.
    screen.SetSize(1440, 2560);
    EXPECT_FLOAT_EQ(DeviceManager::ConvertCanvasToScreenX(100.0f), 200.0f) << "the screen is read at every call";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(DeviceManagerCanvas, WithoutAnOverlayLengthsStayAndThatIsLoggedOnce) {
    EXPECT_EQ(DeviceManager::ConvertCanvasToScreenX(100.0f), 100.0f);
    EXPECT_EQ(DeviceManager::ConvertScreenToCanvas(42.0f), 42.0f);
    // Two conversions have failed by now, but the warning is given once and not for each call.
    EXPECT_EQ(log.Count(LogLevel::Warning, "no overlay"), 1);

    HandOver();
    scene.Destroy(overlay.Object());
    // A frame passes after Destroy, so that the overlay's end has taken effect before the next
    // conversion asks for it.
    Frame();
    EXPECT_EQ(DeviceManager::ConvertCanvasToScreenY(100.0f), 100.0f) << "the overlay is gone";
}

struct ZeroCase {
    std::string name;
    OverlayCanvas canvas;
    int screenWidth;
};

class DeviceManagerCanvasZero : public DeviceManagerCanvas, public ::testing::WithParamInterface<ZeroCase> {};

TEST_P(DeviceManagerCanvasZero, ADivisorOf0LeavesTheLengthUnchanged) {
    HandOver(GetParam().canvas);
    screen.SetSize(GetParam().screenWidth, 2340);
    // The length 7 is one that no working conversion here maps to itself. With overlay height 0, X
    // gives 7 * 1.5 = 10.5, screen to canvas about 4.67 and the scaling 7 * 0 / 1280 = 0; only Y,
    // which divides by the height, keeps 7.
    const float converted[] = {DeviceManager::ConvertCanvasToScreenX(7.0f), DeviceManager::ConvertCanvasToScreenY(7.0f),
                               DeviceManager::ConvertScreenToCanvas(7.0f),
                               DeviceManager::ScaleCanvasLengthReferenceToDevice(7.0f)};
    for (float length : converted) EXPECT_TRUE(std::isfinite(length));
    EXPECT_EQ(std::count(std::begin(converted), std::end(converted), 7.0f), 1)
        << "only the conversion that divides by the 0 keeps its length";
    EXPECT_EQ(log.Count(LogLevel::Warning, "is 0"), 1);
}

// Each row puts the 0 under a different conversion: the canvas height divides in Y, the reference
// height in the scaling, the screen width in screen to canvas. A 0 that only multiplies is an
// ordinary result: with screen width 0, X gives 7 * 0 / 720 = 0, so still just one length stays 7.
INSTANTIATE_TEST_SUITE_P(
    Divisors, DeviceManagerCanvasZero,
    ::testing::Values(ZeroCase{"OverlayHeight0", {{720.0f, 0.0f}, 1280.0f}, 1080},
                      ZeroCase{"ReferenceHeight0", {{720.0f, 1600.0f}, 0.0f}, 1080},
                      ZeroCase{"ScreenWidth0ForScreenToCanvas", {{720.0f, 1600.0f}, 1280.0f}, 0}),
    Testing::CaseName{});

// Vibration -----------------------------------------------------------------------

TEST_F(DeviceManagerTest, VibratesOnlyWhileSoundIsNotMuted) {
    bool muted = true;
    Component& sound = *scene.CreateObject("Sound").AddComponent<IOSInstallChecker>();
    // Captures the flag by reference, so changing it below changes the answer without setting a
    // new source.
    DeviceManager::SetMuteSource(Callback<bool&>([&muted](bool& out) { out = muted; }, sound.Token()));

    DeviceManager::Vibrate(30);
    EXPECT_TRUE(Hardware().Vibrations().empty()) << "sound is off";
    muted = false;
    DeviceManager::Vibrate(30);
    DeviceManager::Vibrate(-5);
    DeviceManager::Vibrate();
    // The muted call leaves no entry. A negative duration is recorded as 0 ms, and the call
    // without an argument as 300 ms.
    EXPECT_EQ(Hardware().Vibrations(), (std::vector<std::chrono::milliseconds>{30ms, 0ms, 300ms}));
}

TEST_F(DeviceManagerTest, WithoutAMuteSourceNothingIsMuted) {
    DeviceManager::Vibrate(45);
    EXPECT_EQ(Hardware().Vibrations(), std::vector<std::chrono::milliseconds>{45ms});
}

// Connectivity, packages, API level, country ---------------------------------------

TEST_F(DeviceManagerTest, InternetReadsReachabilityAndWritesTheWifiSwitch) {
    settings.online = false;
    EXPECT_FALSE(DeviceManager::InternetEnabled());
    settings.online = true;
    EXPECT_TRUE(DeviceManager::InternetEnabled());
    DeviceManager::SetInternetEnabled(false);
    DeviceManager::SetInternetEnabled(true);
    // The request to switch on is passed along although the settings already report online: the
    // switch is not filtered by reachability.
    EXPECT_EQ(Hardware().WifiRequests(), (std::vector<bool>{false, true}));
}

TEST_F(DeviceManagerTest, OnlyListedPackagesAndSchemesAreInstalled) {
    settings.installedPackages = {"com.quorvel.holeio"};
    settings.installedAppSchemes = {"quorvelhole://"};
    EXPECT_TRUE(DeviceManager::IsPackageInstalled("com.quorvel.holeio"));
    EXPECT_FALSE(DeviceManager::IsPackageInstalled("com.quorvel.unknown"));
    // A leading part of a listed name is no match; the whole name has to agree.
    EXPECT_FALSE(DeviceManager::IsPackageInstalled("com.quorvel"));
    EXPECT_FALSE(DeviceManager::IsPackageInstalled("quorvelhole://")) << "schemes are not packages";
    EXPECT_TRUE(IOSInstallChecker::IsPackageInstalled("quorvelhole://"));
    EXPECT_FALSE(IOSInstallChecker::IsPackageInstalled("com.quorvel.holeio"));
}

struct VersionCase {
    std::string name;
    // An absent text differs from an empty one: with nullopt the settings name no text at all.
    std::optional<std::string> osText;
    bool parsed;
    int version;
};

class DeviceManagerVersion : public Testing::DeviceManagerFixture, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(DeviceManagerVersion, ReadsTheTwoCharactersAfterTheFirstHyphen) {
    // A desktop whose kernel release has a number after its first hyphen.
    context.Emplace<MachineDescription>(MachineDescription{"Desktop", "Desktop", "Linux 6.1.0-18-amd64 x86_64"});
    settings.osDescription = GetParam().osText;
    // Starts at -1, so the rows that fail also show that 0 is written and the variable is not just
    // left alone.
    int version = -1;
    EXPECT_EQ(DeviceManager::GetAndroidVersionNum(version), GetParam().parsed);
    EXPECT_EQ(version, GetParam().version);
}

// Two characters are read after the first hyphen, or from the start when there is none, and both
// must be digits. "API-29-31" gives 29 and "34 and more" gives 34; "API-9" is too short, and "+3"
// is refused although a parser that accepts signs would read 3.
INSTANTIATE_TEST_SUITE_P(
    OsTexts, DeviceManagerVersion,
    ::testing::Values(VersionCase{"Hyphen30", "-30", true, 30},
                      VersionCase{"AndroidText", "Android OS 11 / API-30 (RP1A.200720.012)", true, 30},
                      VersionCase{"OnlyTheFirstHyphenCounts", "API-29-31", true, 29},
                      VersionCase{"NoHyphenTakesTheFirstTwo", "34 and more", true, 34},
                      VersionCase{"OneCharacterAfterTheHyphen", "API-9", false, 0},
                      VersionCase{"NothingAfterTheHyphen", "API-", false, 0},
                      VersionCase{"Empty", "", false, 0},
                      VersionCase{"NotANumber", "API-3x", false, 0},
                      VersionCase{"ASignIsNoDigit", "API-+3", false, 0},
                      VersionCase{"TheDesktopsOwnKernelText", std::nullopt, false, 0}),
    Testing::CaseName{});

TEST_F(DeviceManagerTest, TheCountryIsTheEnglishNameOfTheLocalesRegion) {
    settings.country = "AT";
    EXPECT_EQ(DeviceManager::GetCountryName(), "Austria");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(DeviceManagerTest, ALocaleWithoutAKnownCountryGivesEmptyWithAWarning) {
    settings.country = "";
    EXPECT_EQ(DeviceManager::GetCountryName(), "");
    EXPECT_EQ(log.Count(LogLevel::Warning, "names no country"), 1);
    // An unknown code is told apart from an empty one: the result is empty in both cases, but this
    // warning names the code.
    settings.country = "QQ";
    EXPECT_EQ(DeviceManager::GetCountryName(), "");
    EXPECT_EQ(log.Count(LogLevel::Warning, "no region 'QQ'"), 1);
}

TEST_F(DeviceManagerTest, TheCountryListNamesEachRegionOnce) {
    const std::vector<std::string> list = DeviceManager::GetCountryList();
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
    for (const char* country : {"Austria", "Brazil", "Japan", "United States"}) {
        EXPECT_NE(std::find(list.begin(), list.end(), country), list.end()) << country;
    }
}

}  // namespace
