#pragma once
// The device's own facilities that the game asks for: the display's
// measurements, keeping the screen awake, vibration and the Wi-Fi switch. The
// window provides the desktop's (DeviceSettings::hardware); without one,
// DeviceFeatures uses a RecordingDeviceHardware that does nothing but keep
// what was asked.

#include <chrono>

#include "platform/device/DisplayMetrics.h"

namespace Engine {

class DeviceHardware {
public:
    virtual ~DeviceHardware() = default;

    /// The main display; fields the platform cannot tell are 0.
    [[nodiscard]] virtual DisplayMetrics Display() = 0;
    /// Keeps the screen from dimming or sleeping while the application runs.
    virtual void KeepScreenAwake() = 0;
    /// Vibrates for `duration` (0 or more), or says in the log why it cannot.
    virtual void Vibrate(std::chrono::milliseconds duration) = 0;
    /// Asks for Wi-Fi on or off; the outcome is only logged.
    virtual void SetWifiEnabled(bool on) = 0;
};

}  // namespace Engine
