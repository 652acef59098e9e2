#pragma once
// The phone facilities beyond Device's descriptions, for the active engine
// context: the display, keeping the screen awake, vibration, the Wi-Fi
// switch, installed packages and app schemes, the locale's country and a
// phone's operating-system text. DeviceSettings' forced answers come first;
// requests go to its hardware, or without one to the context's
// RecordingDeviceHardware (created on first use), so a run without a window
// or a test switches nothing on the machine. With no active context, reads
// give their empty answers and requests are dropped, each logged.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/DisplayMetrics.h"

namespace Engine {

class DeviceFeatures {
public:
    [[nodiscard]] static DisplayMetrics Display();
    static void KeepScreenAwake();
    /// A negative duration is asserted against; callers clamp.
    static void Vibrate(std::chrono::milliseconds duration);
    static void SetWifiEnabled(bool on);
    /// True when the stand-in device lists `packageName` (a desktop installs no phone packages).
    [[nodiscard]] static bool IsPackageInstalled(std::string_view packageName);
    /// True when the stand-in device lists the app scheme `schemeName`.
    [[nodiscard]] static bool IsAppSchemeInstalled(std::string_view schemeName);
    /// The two-letter country of the device's locale; "" when it names none.
    [[nodiscard]] static std::string CountryCode();
    /// The phone's operating-system text the settings give; nothing on a
    /// desktop, whose own description names no phone system.
    [[nodiscard]] static std::optional<std::string> PhoneOperatingSystem();
};

}  // namespace Engine
