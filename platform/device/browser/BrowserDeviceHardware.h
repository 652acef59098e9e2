#pragma once
// The browser's device hardware: the screen's size in device pixels and its
// density from window.devicePixelRatio (CSS counts 96 pixels to the inch),
// the screen kept awake by the Screen Wake Lock API, vibration by
// navigator.vibrate. A page cannot switch Wi-Fi: the request is only logged.
// The window provides it as DeviceSettings::hardware in the browser build.

#include <chrono>

#include "platform/device/DeviceHardware.h"

namespace Engine {

class BrowserDeviceHardware : public DeviceHardware {
public:
    [[nodiscard]] DisplayMetrics Display() override;
    /// Asks for a screen wake lock; the browser grants it asynchronously and
    /// a refusal (no secure page, hidden page) is written to the console.
    void KeepScreenAwake() override;
    void Vibrate(std::chrono::milliseconds duration) override;
    void SetWifiEnabled(bool on) override;
};

}  // namespace Engine
