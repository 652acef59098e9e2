#include "platform/device/browser/BrowserDeviceHardware.h"

#include <emscripten.h>

#include <cmath>

#include "platform/core/Log.h"

// The screen's size in CSS pixels and the device pixels per CSS pixel, or zeros.
EM_JS(double, JsScreenWidth, (), { return (typeof screen !== "undefined" && screen.width) || 0; });
EM_JS(double, JsScreenHeight, (), { return (typeof screen !== "undefined" && screen.height) || 0; });
EM_JS(double, JsPixelRatio, (), { return (typeof window !== "undefined" && window.devicePixelRatio) || 0; });

// 1 when a wake lock was asked for (its refusal, which comes later, goes to
// the console); 0 when the browser has no Screen Wake Lock API.
EM_JS(int, JsRequestWakeLock, (), {
    if (typeof navigator === "undefined" || !navigator.wakeLock) return 0;
    navigator.wakeLock.request("screen").catch(function(e) {
        console.warn("Warning: the browser refused to keep the screen awake: " + e);
    });
    return 1;
});

// 1 when the browser took the vibration, 0 when it refused or cannot vibrate.
// Before the first tap on the page a browser refuses vibration and reports the
// call as an error on its console, so it is not asked then.
EM_JS(int, JsVibrate, (double milliseconds), {
    if (typeof navigator === "undefined" || !navigator.vibrate) return 0;
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return 0;
    return navigator.vibrate(milliseconds) ? 1 : 0;
});

namespace Engine {

namespace {

constexpr float CssPixelsPerInch = 96.0f;

}  // namespace

DisplayMetrics BrowserDeviceHardware::Display() {
    const double ratio = JsPixelRatio();
    if (ratio <= 0.0) return {};
    return DisplayMetrics{static_cast<int>(std::lround(JsScreenWidth() * ratio)),
                          static_cast<int>(std::lround(JsScreenHeight() * ratio)),
                          static_cast<float>(ratio) * CssPixelsPerInch};
}

void BrowserDeviceHardware::KeepScreenAwake() {
    if (JsRequestWakeLock() == 0) Log::Info("The browser cannot keep the screen awake (it has no Screen Wake Lock API)");
}

void BrowserDeviceHardware::Vibrate(std::chrono::milliseconds duration) {
    if (JsVibrate(static_cast<double>(duration.count())) == 0) {
        Log::Info("The browser did not vibrate for ", duration.count(),
                  " ms (no vibration on this device, or no tap on the page yet)");
    }
}

void BrowserDeviceHardware::SetWifiEnabled(bool on) {
    Log::Info("A page cannot switch Wi-Fi ", on ? "on" : "off", "; the request is dropped");
}

}  // namespace Engine
