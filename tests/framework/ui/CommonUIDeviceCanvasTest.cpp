// The shared overlay hands its canvas to the device services, whose canvas
// conversions then use the overlay's rectangle and reference height.

#include <gtest/gtest.h>

#include "framework/services/DeviceManager.h"
#include "platform/core/Log.h"
#include "tests/framework/ui/OverlayFixture.h"

using namespace Engine;
using Quorvel::Standard::DeviceManager;

namespace {

using OverlayDeviceCanvas = Testing::OverlayFixture;

TEST_F(OverlayDeviceCanvas, ConversionsUseTheOverlaysCanvasWhileItLives) {
    // The overlay matches its reference width of 720: on 1080 x 2340 its canvas is 720 x 1560.
    screen.SetSize(1080, 2340);
    Frame();
    EXPECT_FLOAT_EQ(DeviceManager::ConvertCanvasToScreenX(100.0f), 150.0f);
    EXPECT_FLOAT_EQ(DeviceManager::ConvertCanvasToScreenY(100.0f), 150.0f);
    EXPECT_FLOAT_EQ(DeviceManager::ConvertScreenToCanvas(150.0f), 100.0f);
    EXPECT_FLOAT_EQ(DeviceManager::ScaleCanvasLengthReferenceToDevice(100.0f), 121.875f);  // 1560 / 1280

    scene.Destroy(overlay->Object());
    Frame();
    log.Clear();
    EXPECT_EQ(DeviceManager::ConvertCanvasToScreenX(100.0f), 100.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no overlay"), 1);
}

}  // namespace
