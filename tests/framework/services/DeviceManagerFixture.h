#pragma once
// A running scene with a screen and device settings of the test's choosing,
// and a DeviceManager placed on request (its creation measures the screen).

#include "framework/services/DeviceManager.h"
#include "framework/services/StandardServicesComponents.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/RecordingDeviceHardware.h"
#include "platform/graphics/Screen.h"
#include "tests/common/SceneFixture.h"

namespace Testing {

class DeviceManagerFixture : public SceneFixture {
protected:
    DeviceManagerFixture() { Quorvel::Standard::RegisterStandardServicesComponents(); }

    Quorvel::Standard::DeviceManager& PlaceManager() {
        return *scene.CreateObject("Device").AddComponent<Quorvel::Standard::DeviceManager>();
    }
    /// The stand-in hardware the device requests reach (the settings name no other).
    const Engine::RecordingDeviceHardware& Hardware() { return context.Ensure<Engine::RecordingDeviceHardware>(); }

    Engine::Screen& screen = context.Emplace<Engine::Screen>(1080, 2340);
    Engine::DeviceSettings& settings = context.Emplace<Engine::DeviceSettings>();
};

}  // namespace Testing
