#pragma once
// Holds the place of a notification service in a scene; it does nothing.

#include <string_view>

#include "platform/core/Component.h"

namespace Quorvel::Standard {

class NotificationManager final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "NotificationManager";
};

}  // namespace Quorvel::Standard
