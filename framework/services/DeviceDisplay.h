#pragma once
// The display's scale factor, which the framework keeps at 1 on every device.

#include <string_view>

#include "platform/core/Component.h"

namespace Quorvel::Standard {

class DeviceDisplay final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "DeviceDisplay";

    [[nodiscard]] static int scaleFactor() { return 1; }
};

}  // namespace Quorvel::Standard
