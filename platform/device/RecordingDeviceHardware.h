#pragma once
// A DeviceHardware that touches nothing: it reports the display it is given
// (unknown by default) and keeps, in order, every request it receives, for
// tests and runs without a window to see. A Wi-Fi request is also logged, as
// the machine's own Wi-Fi stays as it is.

#include <chrono>
#include <vector>

#include "platform/device/DeviceHardware.h"

namespace Engine {

class RecordingDeviceHardware : public DeviceHardware {
public:
    explicit RecordingDeviceHardware(DisplayMetrics display = {}) : display(display) {}

    [[nodiscard]] DisplayMetrics Display() override { return display; }
    void KeepScreenAwake() override;
    void Vibrate(std::chrono::milliseconds duration) override;
    /// Recorded and logged.
    void SetWifiEnabled(bool on) override;

    [[nodiscard]] bool KeptAwake() const { return keptAwake; }
    [[nodiscard]] const std::vector<std::chrono::milliseconds>& Vibrations() const { return vibrations; }
    /// Each Wi-Fi request: true for on.
    [[nodiscard]] const std::vector<bool>& WifiRequests() const { return wifiRequests; }

private:
    DisplayMetrics display;
    bool keptAwake = false;
    std::vector<std::chrono::milliseconds> vibrations;
    std::vector<bool> wifiRequests;
};

}  // namespace Engine
