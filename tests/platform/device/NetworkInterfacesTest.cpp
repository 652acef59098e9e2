/*
 * Checks the rule that decides from an interface's flags and address whether it counts as a
 * connection. The helpers build socket addresses from text or from a bare family, and each case
 * passes one with its flags to IsConnectedInterface. The real interfaces are scanned once at the
 * end, just to see that the scan succeeds.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

#include "platform/device/desktop/NetworkInterfaces.h"
#include "tests/common/CaseName.h"

using namespace Engine;

namespace {

// One address of any family, in storage large enough for each.
struct Address {
    // Zeroed, so the port and the other fields the helpers don't set have a fixed value.
    sockaddr_storage storage{};
    // Points into this object, so it is valid while this Address lives; a copy has storage of its
    // own.
    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&storage); }
};

Address Ipv4(const char* text) {
    Address address;
    auto* ipv4 = reinterpret_cast<sockaddr_in*>(&address.storage);
    ipv4->sin_family = AF_INET;
    // inet_pton returns 1 for a well-formed address and 0 for a malformed one, so a typing error
    // in a case shows up here and not as a wrong verdict.
    EXPECT_EQ(::inet_pton(AF_INET, text, &ipv4->sin_addr), 1) << text;
    return address;
}

Address Ipv6(const char* text) {
    Address address;
    auto* ipv6 = reinterpret_cast<sockaddr_in6*>(&address.storage);
    ipv6->sin6_family = AF_INET6;
    EXPECT_EQ(::inet_pton(AF_INET6, text, &ipv6->sin6_addr), 1) << text;
    return address;
}

Address OfFamily(sa_family_t family) {
    Address address;
    address.storage.ss_family = family;
    return address;
}

struct InterfaceCase {
    std::string name;
    unsigned int flags;
    Address address;
    // When false the rule is given a null pointer, as the system may list an interface without an
    // address.
    bool hasAddress;
    bool connected;
};

// Both flags are required; two cases below set one without the other and expect no connection.
constexpr unsigned int kUpRunning = IFF_UP | IFF_RUNNING;

class InterfaceRule : public ::testing::TestWithParam<InterfaceCase> {};

TEST_P(InterfaceRule, CountsOnlyRunningOutwardInterfacesWithARoutableAddress) {
    const InterfaceCase& c = GetParam();
    EXPECT_EQ(IsConnectedInterface(c.flags, c.hasAddress ? c.address.Get() : nullptr), c.connected);
}

INSTANTIATE_TEST_SUITE_P(
    Interfaces, InterfaceRule,
    ::testing::Values(InterfaceCase{"Ipv4", kUpRunning | IFF_BROADCAST, Ipv4("192.168.1.23"), true, true},
                      InterfaceCase{"Ipv6Global", kUpRunning, Ipv6("2001:db8::17"), true, true},
                      InterfaceCase{"Ipv4JustOutsideLinkLocal", kUpRunning, Ipv4("169.255.0.1"), true, true},
                      InterfaceCase{"Ipv6JustOutsideLinkLocal", kUpRunning, Ipv6("fec0::1"), true, true},
                      InterfaceCase{"Ipv4LinkLocal", kUpRunning, Ipv4("169.254.7.9"), true, false},
                      InterfaceCase{"Ipv6LinkLocal", kUpRunning, Ipv6("febf::1"), true, false},
                      InterfaceCase{"Loopback", kUpRunning | IFF_LOOPBACK, Ipv4("127.0.0.1"), true, false},
                      InterfaceCase{"UpButNotRunning", IFF_UP, Ipv4("10.0.0.5"), true, false},
                      InterfaceCase{"RunningButDown", IFF_RUNNING, Ipv4("10.0.0.5"), true, false},
                      InterfaceCase{"NoAddress", kUpRunning, Address{}, false, false},
                      InterfaceCase{"LinkLayerAddressOnly", kUpRunning, OfFamily(AF_PACKET), true, false}),
    Testing::CaseName{});

TEST(NetworkInterfaces, TheMachinesInterfacesCanBeScanned) {
    // Whether the machine is connected is left open, as that depends on where the test runs.
    const Result<bool> connected = ScanNetworkInterfaces();
    EXPECT_TRUE(connected.Ok()) << connected.ErrorText();
}

}  // namespace
