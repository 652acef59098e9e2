/*
 * Reduces DeviceManager's separate yes/no screen tests to one ScreenClass value, and gives each
 * class a printable name.
 */
#include "framework/ui/ScreenClass.h"

#include "framework/services/DeviceManager.h"

namespace Quorvel::Standard {

ScreenClass DeviceScreenClass() {
    if (DeviceManager::StandardScreen()) return ScreenClass::Standard;
    if (DeviceManager::GalaxyScreen()) return ScreenClass::Galaxy;
    if (DeviceManager::GalaxyTabScreen()) return ScreenClass::GalaxyTab;
    if (DeviceManager::IpadScreen()) return ScreenClass::Ipad;
    return ScreenClass::None;
}

std::string_view ScreenClassName(ScreenClass screenClass) {
    switch (screenClass) {
        case ScreenClass::Standard: return "standard";
        case ScreenClass::Galaxy: return "galaxy";
        case ScreenClass::GalaxyTab: return "galaxy tab";
        case ScreenClass::Ipad: return "iPad";
        // None leaves the switch for the shared return below; without a default label, a compiler
        // can warn when a new class is not handled here.
        case ScreenClass::None: break;
    }
    return "none";
}

}  // namespace Quorvel::Standard
