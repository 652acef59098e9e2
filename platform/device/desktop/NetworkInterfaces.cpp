/*
 * Walks the system's interface list and reports a connection at the first entry that
 * IsConnectedInterface accepts. The list has an entry per address, so an interface with several
 * addresses is judged once for each.
 */
#include "platform/device/desktop/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/Connectivity.h"

namespace Engine {
namespace {

bool IsLinkLocal(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        const std::uint32_t host = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        return (host & 0xffff0000u) == 0xa9fe0000u;  // 169.254.0.0/16
    }
    const std::uint8_t* ipv6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr.s6_addr;
    // The prefix is ten bits long, so only the top two bits of the second byte count: fe80 to febf
    // match, fec0 does not.
    return ipv6[0] == 0xfe && (ipv6[1] & 0xc0) == 0x80;  // fe80::/10
}

}  // namespace

bool IsConnectedInterface(unsigned int flags, const sockaddr* address) {
    const unsigned int needed = IFF_UP | IFF_RUNNING;
    if ((flags & needed) != needed || (flags & IFF_LOOPBACK) != 0 || address == nullptr) return false;
    // This must come before IsLinkLocal, which reads any address that is not AF_INET as IPv6.
    if (address->sa_family != AF_INET && address->sa_family != AF_INET6) return false;
    return !IsLinkLocal(address);
}

Result<bool> ScanNetworkInterfaces() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return Error{Log::Concat("cannot list the network interfaces: ",
                                 std::error_code(errno, std::generic_category()).message())};
    }
    bool connected = false;
    for (const ifaddrs* entry = list; entry && !connected; entry = entry->ifa_next) {
        connected = IsConnectedInterface(entry->ifa_flags, entry->ifa_addr);
    }
    ::freeifaddrs(list);
    return connected;
}

Result<bool> ScanConnectivity() { return ScanNetworkInterfaces(); }

}  // namespace Engine
