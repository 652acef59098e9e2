#pragma once
// Forced answers for the device's questions, held as a service of the engine
// context (`--offline` sets `online` to false). Each unset field leaves the
// desktop's real answer in place.

#include <optional>
#include <string>

namespace Engine {

struct DeviceSettings {
    /// true: reachable by the local network; false: not reachable.
    std::optional<bool> online;
    std::optional<std::string> productName;
    std::optional<std::string> deviceModel;
    std::optional<std::string> osDescription;
};

}  // namespace Engine
