#pragma once
// What the framework knows about the device and the few things it asks of it.
// At creation the manager measures the screen once (its long side over its
// short side, the display's native size and its diagonal in inches), keeps
// the screen awake and asks for 60 frames a second; a later resize or
// rotation changes none of it. The screen classes that the resolution
// adaptation builds on are tests of that ratio. Every member is static and
// acts on the active engine context's instance. Before the manager's creation
// (or without one) the first query of the ratio or a screen class measures the
// context's screen and keeps that ratio, so a component created before the
// manager sees the class the manager's creation will measure; the other
// measurements are 0 then.
//
// The screen is the context's Engine::Screen (the window keeps it in step;
// headless runs and tests configure a virtual one); the display and the
// device's facilities are Engine::DeviceFeatures'. Where the display tells no
// size the screen's stands in; where neither tells a density the diagonal is
// 0 and the dp conversions use 160 dpi.
//
// Two answers come from libraries that build on this one and hand them over
// into the active context at their creation:
//   - the sound setting, which also silences vibration: SetMuteSource (the
//     sound player). With none set, nothing is muted.
//   - the overlay's canvas for the canvas conversions: SetOverlayCanvas (the
//     shared overlay). With none set, or with a divisor of 0, a conversion
//     returns its length unchanged (logged once per context).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/OverlayCanvas.h"
#include "platform/core/Callback.h"
#include "platform/core/Routine.h"
#include "platform/core/SingletonComponent.h"

namespace Quorvel::Standard {

class DeviceManager final : public Engine::SingletonComponent<DeviceManager> {
public:
    static constexpr std::string_view TypeName = "DeviceManager";
    /// The density the dp conversions assume where the platform reports none.
    static constexpr float baseDpi = 160.0f;
    /// Vibrate's default length, in milliseconds.
    static constexpr std::int64_t defaultVibration = 300;

    /// Takes the instance's place (see SingletonComponent), measures the
    /// screen and starts ChangeResolution.
    void Awake() override;

    /// True from the manager's creation until its routine resumes in the next frame.
    [[nodiscard]] static bool ResolutionChanged();
    /// Long side over short side of the screen at creation (before it: at the
    /// first query); 0 for a screen without size or a context without a screen.
    [[nodiscard]] static float ScreenRatio();
    /// The main display's native size in pixels.
    [[nodiscard]] static float ScreenWidth();
    [[nodiscard]] static float ScreenHeight();
    /// The display's diagonal in inches; 0 without a reported density.
    [[nodiscard]] static float DiagonalInches();

    // Screen classes; exactly one holds once a ratio has been measured.
    /// 0 < ratio < 1.45 (4:3).
    [[nodiscard]] static bool IpadScreen();
    /// 1.45 <= ratio < 1.7 (16:10).
    [[nodiscard]] static bool GalaxyTabScreen();
    /// 1.7 <= ratio < 1.9 (16:9).
    [[nodiscard]] static bool StandardScreen();
    /// ratio >= 1.9 (18.5:9 and longer).
    [[nodiscard]] static bool GalaxyScreen();

    /// The screen is wider than high now (on a desktop: the window's shape).
    [[nodiscard]] static bool Landscape();

    /// The network is reachable by any way.
    [[nodiscard]] static bool InternetEnabled();
    /// Asks for the device's Wi-Fi on or off; the outcome is only logged, and
    /// InternetEnabled may stay true over another network.
    static void SetInternetEnabled(bool value);

    /// Vibrates for `millisec` ms (a negative length counts as 0), unless sound is muted.
    static void Vibrate(std::int64_t millisec = defaultVibration);

    /// dpi x dp / 160.
    [[nodiscard]] static float ConvertDpToPx(float dp);
    /// px x 160 / dpi.
    [[nodiscard]] static float ConvertPxToDp(float px);
    /// Screen width in pixels / overlay width x canvasLength.
    [[nodiscard]] static float ConvertCanvasToScreenX(float canvasLength);
    /// Screen height in pixels / overlay height x canvasLength.
    [[nodiscard]] static float ConvertCanvasToScreenY(float canvasLength);
    /// screenLength / (screen width in pixels / overlay width).
    [[nodiscard]] static float ConvertScreenToCanvas(float screenLength);
    /// Overlay height / the canvas scaler's reference height x referenceLength.
    [[nodiscard]] static float ScaleCanvasLengthReferenceToDevice(float referenceLength);

    /// The Android API level: the two characters after the first '-' of a
    /// phone's operating-system text (the first two without a '-'), read as a
    /// decimal number into `version`. False (and `version` 0) when they are
    /// missing or no number, and on a desktop, whose kernel release is no API level.
    static bool GetAndroidVersionNum(int& version);
    /// True when a package of that name is installed (on a desktop: listed in the device settings).
    [[nodiscard]] static bool IsPackageInstalled(std::string_view packageName);
    /// The English name of the country the device's locale names; "" (with a
    /// warning) when the locale names none or an unknown one.
    [[nodiscard]] static std::string GetCountryName();
    /// The English names of every region the culture data knows, each once.
    [[nodiscard]] static std::vector<std::string> GetCountryList();

    /// Sets the query of the sound setting's mute in the active context, replacing the one there.
    static void SetMuteSource(Engine::Callback<bool&> isMuted);
    /// Sets the measuring of the overlay's canvas in the active context, replacing the one there.
    static void SetOverlayCanvas(Engine::Callback<OverlayCanvas&> measure);

private:
    Engine::Routine ChangeResolution();
    void MeasureScreen();

    bool resolutionChanged = false;
    float screenRatio = 0.0f;
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
    float diagonalInches = 0.0f;
    float dpi = 0.0f;
};

}  // namespace Quorvel::Standard
