#pragma once
// Asks the iOS side whether an app is installed, by the app's URL scheme. On a
// desktop the answer is the device settings' list of installed app schemes.

#include <string_view>

#include "platform/core/Component.h"

namespace Quorvel::Standard {

class IOSInstallChecker final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "IOSInstallChecker";

    /// True exactly when an app answering to `schemeName` is installed.
    [[nodiscard]] static bool IsPackageInstalled(std::string_view schemeName);
};

}  // namespace Quorvel::Standard
