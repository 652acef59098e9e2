#pragma once
// The rules for addresses the web client fetches, and percent-escaping of a
// part of an address built from data (a file name from a server's list).

#include <string>
#include <string_view>

namespace Engine {

class WebAddress {
public:
    /// What keeps `url` from being fetched, or an empty text when it may be:
    /// https with a host; http only to a loopback host (127.0.0.0/8,
    /// localhost, ::1) and only when `allowInsecureLoopback`. The scheme is
    /// compared without regard to case; a malformed address is refused.
    [[nodiscard]] static std::string Problem(std::string_view url, bool allowInsecureLoopback);

    /// `segment` with every byte other than A-Z a-z 0-9 - . _ ~ written as
    /// %XX, so it stays one path segment ("a b/c" becomes "a%20b%2Fc").
    [[nodiscard]] static std::string EscapeSegment(std::string_view segment);
};

}  // namespace Engine
