/*
 * Writes the readings of DeviceManager into one block of text. Start and the vibrate button both
 * end in Refresh, which asks for each reading again and replaces the whole text; the helpers above
 * it each turn one reading into words, including the case where there is none. The only state the
 * panel changes itself is the count of vibrations.
 */
#include "app/gallery/DevicePanel.h"

#include <cstdio>

#include "framework/services/DeviceManager.h"
#include "platform/ui/widgets/Text.h"

namespace Gallery {

using namespace Engine;
using Quorvel::Standard::DeviceManager;

namespace {

// Formats with a fixed number of decimals: Fixed(1.77778f, 4) gives "1.7778". snprintf cuts off
// what does not fit the 32 bytes, so the buffer cannot overflow.
std::string Fixed(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

// The tests run in order and the first that holds names the class, so the order decides if two
// should hold at once.
std::string ScreenClassName() {
    if (DeviceManager::StandardScreen()) return "standard (16:9)";
    if (DeviceManager::GalaxyScreen()) return "galaxy (18.5:9 and longer)";
    if (DeviceManager::GalaxyTabScreen()) return "galaxy tab (16:10)";
    if (DeviceManager::IpadScreen()) return "iPad (4:3)";
    return "none (no ratio measured)";
}

// A density is reported exactly when a diagonal could be worked out.
std::string DensityLines() {
    if (DeviceManager::DiagonalInches() <= 0.0f) {
        return "Density: not reported (dp conversions use 160 dpi)\nDiagonal: unknown";
    }
    // Pixels are dp times density over the base density, so converting baseDpi dp gives the
    // density itself: on a 420 dpi screen the result is 420.
    return "Density: " + Fixed(DeviceManager::ConvertDpToPx(DeviceManager::baseDpi), 1) + " pixels per inch\nDiagonal: " +
           Fixed(DeviceManager::DiagonalInches(), 2) + " inches";
}

std::string ApiLevelLine() {
    int version = 0;
    // version is used only when the call reports success; the 0 it starts with is never shown.
    if (DeviceManager::GetAndroidVersionNum(version)) return "API level: " + std::to_string(version);
    return "API level: none (no phone operating system)";
}

}  // namespace

void DevicePanel::Describe(FieldList<DevicePanel>& f) {
    f.Field("readingsText", &DevicePanel::readingsText);
    f.Field("packageName", &DevicePanel::packageName, std::string("com.quorvel.holeio"));
    // The member has no initialiser in the class, so its default is given here.
    f.Field("vibrateMillisec", &DevicePanel::vibrateMillisec, 300).Range(0, 5000);
}

void DevicePanel::Operations(OperationList<DevicePanel>& o) {
    o.Operation("VibrateOnce", &DevicePanel::VibrateOnce);
}

void DevicePanel::Start() { Refresh(); }

void DevicePanel::Refresh() {
    Text* text = readingsText.Get();
    if (!text) return;
    // Kept in a variable because it is used twice: once to test for an empty name, once to print
    // it.
    const std::string country = DeviceManager::GetCountryName();
    text->SetText("Display: " + Fixed(DeviceManager::ScreenWidth(), 0) + " x " + Fixed(DeviceManager::ScreenHeight(), 0) +
                  " pixels\nRatio: " + Fixed(DeviceManager::ScreenRatio(), 4) + "\nClass: " + ScreenClassName() +
                  "\n" + DensityLines() +
                  "\nOrientation: " + (DeviceManager::Landscape() ? "landscape" : "portrait") +
                  "\nInternet: " + (DeviceManager::InternetEnabled() ? "reachable" : "not reachable") +
                  "\nCountry: " + (country.empty() ? "none (the locale names no country)" : country) + "\n" +
                  ApiLevelLine() + "\n" + packageName + ": " +
                  (DeviceManager::IsPackageInstalled(packageName) ? "installed" : "not installed") +
                  "\nVibrations asked: " + std::to_string(vibrations));
}

void DevicePanel::VibrateOnce() {
    DeviceManager::Vibrate(vibrateMillisec);
    // Counts requests, not vibrations that took place, and goes up before Refresh so that the new
    // text includes this press.
    ++vibrations;
    Refresh();
}

}  // namespace Gallery
