/*
 * Answers an install query by handing the app's URL scheme to DeviceFeatures, keeping no state.
 */
#include "framework/services/IOSInstallChecker.h"

#include "platform/device/DeviceFeatures.h"

namespace Quorvel::Standard {

bool IOSInstallChecker::IsPackageInstalled(std::string_view schemeName) {
    return Engine::DeviceFeatures::IsAppSchemeInstalled(schemeName);
}

}  // namespace Quorvel::Standard
