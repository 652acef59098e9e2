/*
 * Checks display metrics, vibration and the screen saver on SDL's dummy video driver, with the log
 * captured to see what is reported. Video is started before each test body creates its hardware
 * object, and stopped after that object is gone.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>

#include "platform/core/Log.h"
#include "platform/window/DesktopDeviceHardware.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

// SDL's video on its dummy driver: a display with a size and no density, and no rumble device.
class DesktopDeviceHardwareTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its driver when video starts, so the hint has to come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    LogCapture log;
};

TEST_F(DesktopDeviceHardwareTest, ReadsTheMainDisplaysSizeAndSaysWhenItHasNoDensity) {
    SDL_DisplayMode mode;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
    DesktopDeviceHardware hardware;
    const DisplayMetrics display = hardware.Display();
    EXPECT_EQ(display.width, mode.w);
    EXPECT_EQ(display.height, mode.h);
    // An unknown density comes out as 0, with one log line to say so.
    EXPECT_EQ(display.dpi, 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Info, "reports no pixel density"), 1);
}

TEST_F(DesktopDeviceHardwareTest, WithoutARumbleDeviceAVibrationIsLoggedAndTheScreenSaverIsHeldOff) {
    DesktopDeviceHardware hardware;
    // SDL holds the screen saver off by default, so it is switched on first; otherwise the check
    // below would pass without KeepScreenAwake doing anything.
    SDL_EnableScreenSaver();
    hardware.KeepScreenAwake();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    hardware.Vibrate(30ms);
    hardware.Vibrate(45ms);
    EXPECT_EQ(log.Count(LogLevel::Info, "no vibration device; a vibration of 30 ms is left out"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "a vibration of 45 ms is left out"), 1);
}

}  // namespace
