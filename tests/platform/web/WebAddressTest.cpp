/*
 * Checks which web addresses are accepted and how a path segment is percent-escaped. A table pairs
 * each address with the loopback switch and the expected verdict, and an empty problem text means
 * the address is accepted.
 */
#include "platform/web/WebAddress.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using Engine::WebAddress;

struct AddressCase {
    const char* url;
    bool insecureLoopback;
    bool accepted;
};

class AddressRules : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressRules, AcceptOnlyHttpsAndLoopbackHttpWhenAllowed) {
    const AddressCase& c = GetParam();
    const std::string problem = WebAddress::Problem(c.url, c.insecureLoopback);
    EXPECT_EQ(problem.empty(), c.accepted) << c.url << ": " << problem;
}

INSTANTIATE_TEST_SUITE_P(
    WebAddress, AddressRules,
    ::testing::Values(AddressCase{"https://www.quorvel.com/controller/list.txt", false, true},
                      AddressCase{"HTTPS://www.quorvel.com/a.png", false, true},
                      AddressCase{"http://www.quorvel.com/list.txt", false, false},
                      AddressCase{"http://www.quorvel.com/list.txt", true, false},
                      AddressCase{"http://127.0.0.1:8080/list.txt", false, false},
                      AddressCase{"http://127.0.0.1:8080/list.txt", true, true},
                      AddressCase{"HTTP://localhost/list.txt", true, true},
                      AddressCase{"http://[::1]:9000/x", true, true},
                      AddressCase{"http://127.0.0.1.evil.example/x", true, false},
                      AddressCase{"file:///etc/passwd", true, false},
                      AddressCase{"ftp://127.0.0.1/x", true, false},
                      AddressCase{"https://", false, false},
                      AddressCase{"www.quorvel.com/list.txt", false, false},
                      AddressCase{"https://www.quorvel.com/a\nb", false, false}));

TEST(WebAddress, EscapeSegmentKeepsOnlyUnreservedBytes) {
    EXPECT_EQ(WebAddress::EscapeSegment("clip-01_a.b~c.mp4"), "clip-01_a.b~c.mp4");
    // The slash becomes %2F, so a segment cannot add path levels; the dots stay, being unreserved.
    EXPECT_EQ(WebAddress::EscapeSegment("my clip/../x?.mp4"), "my%20clip%2F..%2Fx%3F.mp4");
    // Escaping goes byte by byte: one three-byte UTF-8 character gives three escapes, and a
    // literal percent sign becomes %25.
    EXPECT_EQ(WebAddress::EscapeSegment("\xED\x95\x9C%"), "%ED%95%9C%25");
    EXPECT_EQ(WebAddress::EscapeSegment(""), "");
}

}  // namespace
