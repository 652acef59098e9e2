/*
 * Answers questions about the device's screen, connection, system and region, and converts lengths
 * between units. Awake measures the screen once and the static getters read that result from the
 * instance; ScreenRatio can also measure on its own before a manager exists. What other libraries
 * supply, the mute state and the overlay's canvas, is kept as callbacks in the engine context, not
 * in the manager, so it can be set before a manager wakes. When something is missing the functions
 * return a neutral value, such as 0, false or the length unchanged, rather than fail.
 */
#include "framework/services/DeviceManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceFeatures.h"
#include "platform/device/LocaleRegions.h"
#include "platform/graphics/Screen.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

// Lower bounds of the screen classes, as long side over short side; a ratio equal to a bound
// belongs to the class above it. A 4:3 screen (1.33) falls below the first bound, 16:10 (1.6) is
// in the tab class, 16:9 (1.78) in the standard class and 19.5:9 (2.17) in the last.
constexpr float GalaxyTabFrom = 1.45f;
constexpr float StandardFrom = 1.7f;
constexpr float GalaxyFrom = 1.9f;
constexpr int TargetFrameRate = 60;

// What the libraries above this one hand over, per engine context.
struct DeviceBindings {
    Callback<bool&> isMuted;
    Callback<OverlayCanvas&> overlay;
    // Shared by all the canvas conversions, so only the first one that fails is named in the log.
    bool reportedCanvas = false;
    /// The screen ratio of the context: taken by the first query before a
    /// manager exists, or by the latest manager's creation.
    std::optional<float> screenRatio;
};

DeviceBindings* Bindings() {
    EngineContext* context = EngineContext::Active();
    // Null only when no context is active; otherwise the record is there, made on first use.
    return context ? &context->Ensure<DeviceBindings>() : nullptr;
}

const Screen* CurrentScreen() {
    const EngineContext* context = EngineContext::Active();
    return context ? context->Find<Screen>() : nullptr;
}

// The density the dp conversions divide and multiply by: the one measured at
// creation (or the display's now, without a manager), 160 where none is reported.
float ConversionDpi(float measured) { return measured > 0.0f ? measured : DeviceManager::baseDpi; }

// The overlay's canvas, or nothing (logged once per context) when there is
// none or `divisor` of it is 0.
std::optional<OverlayCanvas> Canvas(std::string_view conversion, float (*divisor)(const OverlayCanvas&, const Screen&)) {
    DeviceBindings* bindings = Bindings();
    const Screen* screen = CurrentScreen();
    std::string_view problem;
    OverlayCanvas canvas;
    // Tests the pointer before the callback inside it, so a missing context ends up with the same
    // wording as a missing overlay.
    if (!bindings || !bindings->overlay) {
        problem = "no overlay has handed over its canvas";
    } else if (!screen) {
        problem = "the engine context has no screen";
    } else {
        // The overlay is measured anew for each conversion, so a canvas that has been resized is
        // followed without any notice.
        bindings->overlay.Invoke(canvas);
        // The caller's function returns the very quantity it will divide by, which lets one test
        // guard conversions with different divisors.
        if (divisor(canvas, *screen) != 0.0f) return canvas;
        problem = "a size it divides by is 0";
    }
    if (bindings && !bindings->reportedCanvas) {
        bindings->reportedCanvas = true;
        Log::Warning("DeviceManager::", conversion, ": ", problem, "; lengths are returned unchanged");
    } else if (!bindings) {
        // With no context there is no flag to set, so this warning comes with each call.
        Log::Warning("DeviceManager::", conversion, ": ", problem, " (no engine context is active)");
    }
    return std::nullopt;
}

/// Long side over short side; 0 for a screen without size.
float RatioOf(const Screen& screen) {
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    // Sorting the sides makes the ratio independent of rotation: 1080 x 1920 and 1920 x 1080 both
    // give 1.78.
    const float longSide = std::max(width, height);
    const float shortSide = std::min(width, height);
    return shortSide > 0.0f ? longSide / shortSide : 0.0f;
}

float ScreenWidthOf(const Screen& screen) { return static_cast<float>(screen.Width()); }
float ScreenHeightOf(const Screen& screen) { return static_cast<float>(screen.Height()); }

}  // namespace

void DeviceManager::Awake() {
    SingletonComponent::Awake();
    // A duplicate manager leaves here, before it can overwrite the ratio stored in the context or
    // restart the one-frame flag.
    if (Instance() != this) return;
    MeasureScreen();
    DeviceFeatures::KeepScreenAwake();
    Time::SetTargetFrameRate(TargetFrameRate);
    StartRoutine(ChangeResolution());
}

void DeviceManager::MeasureScreen() {
    const Screen* screen = CurrentScreen();
    if (!screen) {
        Log::Error("DeviceManager on '", Object().Path(), "': the engine context has no screen to measure");
        return;
    }
    const float width = static_cast<float>(screen->Width());
    const float height = static_cast<float>(screen->Height());
    // The ratio comes from the engine's screen in pixels, while the width and height below prefer
    // the device's own display figures, so the two need not describe the same area.
    screenRatio = RatioOf(*screen);
    if (screenRatio == 0.0f) {
        Log::Warning("DeviceManager on '", Object().Path(), "': the screen is ", screen->Width(), " x ", screen->Height(),
                     " pixels; its ratio stays 0 and no screen class holds");
    }
    // Also stored in the context, so ScreenRatio keeps answering with this value after the manager
    // is gone.
    if (DeviceBindings* bindings = Bindings()) bindings->screenRatio = screenRatio;
    const DisplayMetrics display = DeviceFeatures::Display();
    // The display's size is taken only as a pair; if either side is missing, both come from the
    // engine's screen, so the two sources are never mixed.
    const bool sized = display.width > 0 && display.height > 0;
    screenWidth = sized ? static_cast<float>(display.width) : width;
    screenHeight = sized ? static_cast<float>(display.height) : height;
    dpi = display.dpi > 0.0f ? display.dpi : screen->Dpi();
    // The diagonal in pixels divided by the density: 1080 x 1920 at 440 dpi is about 2203 pixels,
    // or 5.0 inches. Without a density it is 0.
    diagonalInches = dpi > 0.0f ? std::sqrt(screenWidth * screenWidth + screenHeight * screenHeight) / dpi : 0.0f;
}

// Changes no resolution itself: it raises a flag on waking and lowers it a frame later, so
// ResolutionChanged has to be polled within that frame to be seen.
Routine DeviceManager::ChangeResolution() {
    resolutionChanged = true;
    co_await NextFrame{};
    resolutionChanged = false;
}

bool DeviceManager::ResolutionChanged() {
    const DeviceManager* manager = Instance();
    return manager && manager->resolutionChanged;
}

float DeviceManager::ScreenRatio() {
    if (const DeviceManager* manager = Instance()) return manager->screenRatio;
    // Before the manager's creation the first query measures, so that a
    // component created earlier in the scene sees the class the manager will.
    DeviceBindings* bindings = Bindings();
    if (!bindings) return 0.0f;
    // Tests whether a ratio was stored, not whether it is above 0. A screen without size stores 0,
    // which counts as measured, so the warning below is not repeated by each query.
    if (!bindings->screenRatio) {
        const Screen* screen = CurrentScreen();
        if (!screen) return 0.0f;
        bindings->screenRatio = RatioOf(*screen);
        if (*bindings->screenRatio == 0.0f) {
            Log::Warning("DeviceManager::ScreenRatio: the screen is ", screen->Width(), " x ", screen->Height(),
                         " pixels; its ratio stays 0 and no screen class holds");
        }
    }
    return *bindings->screenRatio;
}

float DeviceManager::ScreenWidth() {
    const DeviceManager* manager = Instance();
    return manager ? manager->screenWidth : 0.0f;
}

float DeviceManager::ScreenHeight() {
    const DeviceManager* manager = Instance();
    return manager ? manager->screenHeight : 0.0f;
}

float DeviceManager::DiagonalInches() {
    const DeviceManager* manager = Instance();
    return manager ? manager->diagonalInches : 0.0f;
}

bool DeviceManager::IpadScreen() {
    const float r = ScreenRatio();
    // An unmeasured ratio of 0 would otherwise fall in this class; the other classes have lower
    // bounds that exclude it.
    return r > 0.0f && r < GalaxyTabFrom;
}

bool DeviceManager::GalaxyTabScreen() {
    const float r = ScreenRatio();
    return r >= GalaxyTabFrom && r < StandardFrom;
}

bool DeviceManager::StandardScreen() {
    const float r = ScreenRatio();
    return r >= StandardFrom && r < GalaxyFrom;
}

bool DeviceManager::GalaxyScreen() { return ScreenRatio() >= GalaxyFrom; }

bool DeviceManager::Landscape() {
    const Screen* screen = CurrentScreen();
    // Reads the current screen rather than the size taken at creation, so it follows a later
    // rotation. A square screen is not landscape.
    return screen && screen->Width() > screen->Height();
}

bool DeviceManager::InternetEnabled() { return Device::IsConnected(); }

// Switches the Wi-Fi, whereas InternetEnabled asks about the connection, so reading back need not
// give the value just set.
void DeviceManager::SetInternetEnabled(bool value) { DeviceFeatures::SetWifiEnabled(value); }

void DeviceManager::Vibrate(std::int64_t millisec) {
    // Stays false when no context is active, so the device vibrates unless a mute source says
    // otherwise.
    bool muted = false;
    if (const DeviceBindings* bindings = Bindings()) bindings->isMuted.Invoke(muted);
    if (muted) return;
    // A negative duration is raised to 0.
    DeviceFeatures::Vibrate(std::chrono::milliseconds(std::max<std::int64_t>(millisec, 0)));
}

float DeviceManager::ConvertDpToPx(float dp) {
    const DeviceManager* manager = Instance();
    // At 320 dpi, 10 dp become 320 * 10 / 160 = 20 pixels. With no density reported the factor is
    // 1 and the length is unchanged.
    return ConversionDpi(manager ? manager->dpi : DeviceFeatures::Display().dpi) * dp / baseDpi;
}

float DeviceManager::ConvertPxToDp(float px) {
    const DeviceManager* manager = Instance();
    // The inverse of ConvertDpToPx, using the same density, so a length converted there and back
    // keeps its value apart from rounding.
    return px * baseDpi / ConversionDpi(manager ? manager->dpi : DeviceFeatures::Display().dpi);
}

float DeviceManager::ConvertCanvasToScreenX(float canvasLength) {
    const auto canvas = Canvas("ConvertCanvasToScreenX", [](const OverlayCanvas& c, const Screen&) { return c.rectSize.x; });
    // The screen can be dereferenced because Canvas returns a value only after finding one. On a
    // screen 540 pixels wide with a canvas 1080 wide, a length of 100 becomes 50.
    return canvas ? ScreenWidthOf(*CurrentScreen()) / canvas->rectSize.x * canvasLength : canvasLength;
}

float DeviceManager::ConvertCanvasToScreenY(float canvasLength) {
    const auto canvas = Canvas("ConvertCanvasToScreenY", [](const OverlayCanvas& c, const Screen&) { return c.rectSize.y; });
    return canvas ? ScreenHeightOf(*CurrentScreen()) / canvas->rectSize.y * canvasLength : canvasLength;
}

float DeviceManager::ConvertScreenToCanvas(float screenLength) {
    // Both the overlay's width and the screen's are divided by.
    const auto canvas = Canvas("ConvertScreenToCanvas", [](const OverlayCanvas& c, const Screen& s) {
        // The product is 0 when either width is 0, so a single test covers both divisions.
        return c.rectSize.x * ScreenWidthOf(s);
    });
    return canvas ? screenLength / (ScreenWidthOf(*CurrentScreen()) / canvas->rectSize.x) : screenLength;
}

float DeviceManager::ScaleCanvasLengthReferenceToDevice(float referenceLength) {
    const auto canvas = Canvas("ScaleCanvasLengthReferenceToDevice",
                               [](const OverlayCanvas& c, const Screen&) { return c.referenceHeight; });
    // Scales by height alone: with a canvas 2400 high and a reference of 1920, a length of 100
    // becomes 125. The screen's size plays no part in the result, though Canvas still requires a
    // screen.
    return canvas ? canvas->rectSize.y / canvas->referenceHeight * referenceLength : referenceLength;
}

bool DeviceManager::GetAndroidVersionNum(int& version) {
    version = 0;
    const std::optional<std::string> text = DeviceFeatures::PhoneOperatingSystem();
    if (!text) return false;
    const std::string_view whole(*text);
    const std::size_t hyphen = whole.find('-');
    // Takes the two characters after the first hyphen, or the first two of the text if it has
    // none: "API-29 (x)" gives 29. A hyphen at the very end gives an empty piece, which the next
    // test refuses, as it does a single digit followed by a space.
    const std::string_view digits = whole.substr(hyphen == std::string_view::npos ? 0 : hyphen + 1, 2);
    if (digits.size() != 2 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    // The result needs no check, since two decimal digits always parse and fit an int.
    std::from_chars(digits.data(), digits.data() + digits.size(), version);
    return true;
}

bool DeviceManager::IsPackageInstalled(std::string_view packageName) {
    return DeviceFeatures::IsPackageInstalled(packageName);
}

std::string DeviceManager::GetCountryName() {
    const std::string code = DeviceFeatures::CountryCode();
    // An empty code is handled apart from an unknown one, so the log tells a locale without a
    // country from a region missing in the culture data.
    if (code.empty()) {
        Log::Warning("DeviceManager::GetCountryName: the device's locale names no country; the country name is \"\"");
        return {};
    }
    std::optional<std::string> name = RegionEnglishName(code);
    if (!name) {
        Log::Warning("DeviceManager::GetCountryName: the culture data knows no region '", code,
                     "'; the country name is \"\"");
        return {};
    }
    return *name;
}

std::vector<std::string> DeviceManager::GetCountryList() { return RegionEnglishNames(); }

void DeviceManager::SetMuteSource(Callback<bool&> isMuted) {
    if (DeviceBindings* bindings = Bindings()) {
        bindings->isMuted = std::move(isMuted);
    } else {
        Log::Warning("DeviceManager::SetMuteSource ignored: no engine context is active");
    }
}

void DeviceManager::SetOverlayCanvas(Callback<OverlayCanvas&> measure) {
    if (DeviceBindings* bindings = Bindings()) {
        bindings->overlay = std::move(measure);
        // A new overlay gets its own chance to be reported: if its canvas is unusable too, the
        // warning appears once more.
        bindings->reportedCanvas = false;
    } else {
        Log::Warning("DeviceManager::SetOverlayCanvas ignored: no engine context is active");
    }
}

}  // namespace Quorvel::Standard
