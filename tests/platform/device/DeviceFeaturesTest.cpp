/*
 * Checks where the static device calls end up: at hardware set in the settings, else at a
 * recording object found in the context, and in the log when no context is active. The fixture
 * keeps a context active for the length of a test, and the tests change its settings between
 * calls, so they rely on DeviceFeatures looking the settings up again for each request. The last
 * test goes without the fixture because it needs the state with no active context.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceFeatures.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/RecordingDeviceHardware.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

class DeviceFeaturesTest : public ::testing::Test {
protected:
    // The order of these members matters: settings refers into context, and active is destroyed
    // before the context it names, since members go in reverse order.
    LogCapture log;
    EngineContext context;
    DeviceSettings& settings = context.Emplace<DeviceSettings>();
    ActiveContext active{context};
};

TEST_F(DeviceFeaturesTest, RequestsGoToTheSettingsHardwareElseToTheContextsStandIn) {
    DeviceFeatures::Vibrate(20ms);
    DeviceFeatures::KeepScreenAwake();
    const RecordingDeviceHardware* standIn = context.Find<RecordingDeviceHardware>();
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->Vibrations(), std::vector<std::chrono::milliseconds>{20ms});
    EXPECT_TRUE(standIn->KeptAwake());

    RecordingDeviceHardware window(DisplayMetrics{2560, 1440, 109.0f});
    // The settings keep a plain pointer to this local, which dies with the test body, so no device
    // request may come after it.
    settings.hardware = &window;
    DeviceFeatures::Vibrate(35ms);
    DeviceFeatures::SetWifiEnabled(false);
    EXPECT_EQ(window.Vibrations(), std::vector<std::chrono::milliseconds>{35ms});
    EXPECT_EQ(window.WifiRequests(), std::vector<bool>{false});
    EXPECT_EQ(standIn->Vibrations().size(), 1u) << "the stand-in is no longer asked";
    EXPECT_EQ(DeviceFeatures::Display().width, 2560);
    EXPECT_FLOAT_EQ(DeviceFeatures::Display().dpi, 109.0f);
}

TEST_F(DeviceFeaturesTest, AForcedDisplayWinsOverTheHardwares) {
    RecordingDeviceHardware window(DisplayMetrics{2560, 1440, 109.0f});
    settings.hardware = &window;
    // The dpi of 0 must come back as 0: the forced display replaces the hardware's as a whole and
    // is not filled up with its 109.
    settings.display = DisplayMetrics{1080, 2340, 0.0f};
    const DisplayMetrics display = DeviceFeatures::Display();
    EXPECT_EQ(display.width, 1080);
    EXPECT_EQ(display.height, 2340);
    EXPECT_EQ(display.dpi, 0.0f);
}

TEST_F(DeviceFeaturesTest, OnlyAForcedOperatingSystemIsAPhones) {
    EXPECT_EQ(DeviceFeatures::PhoneOperatingSystem(), std::nullopt);
    settings.osDescription = "Android OS 14 / API-34";
    EXPECT_EQ(DeviceFeatures::PhoneOperatingSystem(), "Android OS 14 / API-34");
}

TEST(DeviceFeaturesWithoutContext, DropsRequestsWithAWarningAndAnswersEmpty) {
    LogCapture log;
    DeviceFeatures::Vibrate(30ms);
    EXPECT_EQ(log.Count(LogLevel::Warning, "a vibration dropped: no engine context is active"), 1);
    EXPECT_EQ(DeviceFeatures::Display().width, 0);
    EXPECT_FALSE(DeviceFeatures::IsPackageInstalled("com.quorvel.holeio"));
    EXPECT_EQ(DeviceFeatures::PhoneOperatingSystem(), std::nullopt);
}

}  // namespace
