#pragma once
// The desktop's connectivity: whether any network interface could carry
// traffic beyond the machine. An interface counts when it is up and running,
// is not the loopback, and has an IPv4 or IPv6 address that is not link-local
// (a link-local address alone is what an unconfigured interface gives itself).

#include <sys/socket.h>

#include "platform/core/Result.h"

namespace Engine {

/// Whether one interface, with its `flags` (IFF_*) and one of its addresses
/// (nullptr when it has none), counts as connected.
[[nodiscard]] bool IsConnectedInterface(unsigned int flags, const sockaddr* address);

/// Whether any interface of the machine counts as connected; an error when they cannot be listed.
[[nodiscard]] Result<bool> ScanNetworkInterfaces();

}  // namespace Engine
