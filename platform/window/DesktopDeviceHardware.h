#pragma once
// The desktop's device hardware: the main display's native size and density
// as SDL reports them (the density is 0 where the platform gives none), the
// screen saver held off, rumble on the first haptic device or game controller
// (SDL opens them on the first vibration; without one the vibration is
// logged), and Wi-Fi through NetworkManager (NmcliWifiSwitch). Needs SDL's
// video running (the window's); created after the window, destroyed before it.

#include <chrono>
#include <memory>

#include "platform/device/DeviceHardware.h"
#include "platform/device/desktop/NmcliWifiSwitch.h"

namespace Engine {

class DesktopDeviceHardware : public DeviceHardware {
public:
    DesktopDeviceHardware();
    ~DesktopDeviceHardware() override;
    DesktopDeviceHardware(const DesktopDeviceHardware&) = delete;
    DesktopDeviceHardware& operator=(const DesktopDeviceHardware&) = delete;

    [[nodiscard]] DisplayMetrics Display() override;
    void KeepScreenAwake() override;
    void Vibrate(std::chrono::milliseconds duration) override;
    void SetWifiEnabled(bool on) override;

private:
    struct Rumble;
    std::unique_ptr<Rumble> rumble;
    NmcliWifiSwitch wifi;
};

}  // namespace Engine
