#pragma once
// Forced answers for the device's questions, held as a service of the engine
// context (`--offline` sets `online` to false). Each unset field leaves the
// desktop's real answer in place.

#include <optional>
#include <string>
#include <vector>

#include "platform/device/DisplayMetrics.h"

namespace Engine {

class DeviceHardware;

struct DeviceSettings {
    /// true: reachable by the local network; false: not reachable.
    std::optional<bool> online;
    std::optional<std::string> productName;
    std::optional<std::string> deviceModel;
    /// A phone's operating-system text ("Android OS 11 / API-30 (...)"); unset: the desktop's own.
    std::optional<std::string> osDescription;
    /// The main display (native size and dpi), in place of the hardware's.
    std::optional<DisplayMetrics> display;
    /// The packages and the app schemes the stand-in device has installed.
    std::vector<std::string> installedPackages;
    std::vector<std::string> installedAppSchemes;
    /// The locale's two-letter country ("" for a locale without one); unset: the platform's default locale's.
    std::optional<std::string> country;
    /// The display, screen saver, vibration and Wi-Fi of the machine (the
    /// window's; not owned, it outlives the context). None: a stand-in that
    /// only records the requests (DeviceFeatures).
    DeviceHardware* hardware = nullptr;
};

}  // namespace Engine
