/*
 * Answers device queries and forwards device requests, looking up the active engine context on
 * every call and caching nothing. The display, country and operating-system text take a forced
 * setting first, while the package and scheme checks consult the settings' lists alone. Without a
 * forced value the display comes from the hardware and the country from the default locale.
 */
#include "platform/device/DeviceFeatures.h"

#include <algorithm>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceHardware.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/LocaleRegions.h"
#include "platform/device/RecordingDeviceHardware.h"

namespace Engine {
namespace {

// The pointer belongs to the context and may be null, so each caller tests it before reading a
// field.
const DeviceSettings* Settings() {
    const EngineContext* context = EngineContext::Active();
    return context ? context->Find<DeviceSettings>() : nullptr;
}

// The hardware of the active context, or nullptr (logged) with none active.
DeviceHardware* Hardware(std::string_view request) {
    EngineContext* context = EngineContext::Active();
    if (!context) {
        Log::Warning("device: ", request, " dropped: no engine context is active");
        return nullptr;
    }
    if (const DeviceSettings* settings = context->Find<DeviceSettings>(); settings && settings->hardware) {
        return settings->hardware;
    }
    // Later calls in the same context reach the same recorder, so its requests accumulate.
    return &context->Ensure<RecordingDeviceHardware>();
}

// Exact, case-sensitive match; an empty list gives false.
bool Lists(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

DisplayMetrics DeviceFeatures::Display() {
    // A forced display replaces the whole struct: one set to 1080 by 1920 with dpi left at 0 is
    // returned with dpi 0, and the hardware is not asked to fill it in.
    if (const DeviceSettings* settings = Settings(); settings && settings->display) return *settings->display;
    DeviceHardware* hardware = Hardware("the display query");
    return hardware ? hardware->Display() : DisplayMetrics{};
}

void DeviceFeatures::KeepScreenAwake() {
    if (DeviceHardware* hardware = Hardware("keeping the screen awake")) hardware->KeepScreenAwake();
}

void DeviceFeatures::Vibrate(std::chrono::milliseconds duration) {
    // Checked before the hardware lookup, so it covers calls without an active context too; 0 is
    // passed on.
    ENGINE_ASSERT(duration.count() >= 0, "a vibration lasts 0 ms or more");
    if (DeviceHardware* hardware = Hardware("a vibration")) hardware->Vibrate(duration);
}

void DeviceFeatures::SetWifiEnabled(bool on) {
    if (DeviceHardware* hardware = Hardware(on ? "switching Wi-Fi on" : "switching Wi-Fi off")) hardware->SetWifiEnabled(on);
}

bool DeviceFeatures::IsPackageInstalled(std::string_view packageName) {
    const DeviceSettings* settings = Settings();
    return settings && Lists(settings->installedPackages, packageName);
}

bool DeviceFeatures::IsAppSchemeInstalled(std::string_view schemeName) {
    const DeviceSettings* settings = Settings();
    return settings && Lists(settings->installedAppSchemes, schemeName);
}

std::string DeviceFeatures::CountryCode() {
    // Tests whether the field is set, not whether it has text: a forced "" is returned as it is.
    if (const DeviceSettings* settings = Settings(); settings && settings->country) return *settings->country;
    return DefaultLocaleCountry();
}

std::optional<std::string> DeviceFeatures::PhoneOperatingSystem() {
    const DeviceSettings* settings = Settings();
    if (!settings) return std::nullopt;
    return settings->osDescription;
}

}  // namespace Engine
