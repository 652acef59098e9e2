#pragma once
// Whether the machine can reach the network beyond itself, as the platform
// tells: on the desktop, whether any network interface counts as connected
// (NetworkInterfaces); in the browser, navigator.onLine. CachedReachability
// asks it at most once a second.

#include "platform/core/Result.h"

namespace Engine {

/// Whether the machine is connected; an error when the platform cannot tell.
[[nodiscard]] Result<bool> ScanConnectivity();

}  // namespace Engine
