/*
 * Decides whether an address may be fetched and escapes data for use inside one. Problem checks
 * the raw text, has the platform's parser split it, then judges scheme and host in their
 * normalised form, which is why plain comparisons are enough.
 */
#include "platform/web/WebAddress.h"

#include <algorithm>
#include <cctype>

#include "platform/web/WebAddressParts.h"

namespace Engine {
namespace {

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    // 127.0.0.0/8, written as four decimal numbers (the parser normalises other forms).
    if (host.rfind("127.", 0) != 0) return false;
    // Digits and three dots are required, so a name such as "127.example.com" does not pass as
    // loopback.
    int dots = 0;
    for (char c : host) {
        if (c == '.') ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return dots == 3;
}

}  // namespace

std::string WebAddress::Problem(std::string_view url, bool allowInsecureLoopback) {
    // Must look at the raw text: a browser's URL parser silently strips tabs and newlines, so they
    // would be gone from the parts.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) {
        return "the address holds a control character";
    }
    Result<WebAddressParts> parts = WebAddressParts::Parse(url);
    if (!parts) return parts.ErrorText();
    const std::string& scheme = parts.Value().scheme;
    const std::string& host = parts.Value().host;
    if (host.empty()) return "the address has no host";
    if (scheme == "https") return {};
    if (scheme == "http") {
        if (allowInsecureLoopback && IsLoopbackHost(host)) return {};
        return allowInsecureLoopback ? "plain http is only fetched from this machine"
                                     : "plain http is refused: only https addresses are fetched";
    }
    return "only http and https addresses are fetched, not '" + scheme + "'";
}

std::string WebAddress::EscapeSegment(std::string_view segment) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(segment.size());
    // The unsigned type keeps bytes from 0x80 up from giving a negative index into Hex. '/' is
    // 0x2F: the high half gives '2', the low half 'F', hence "%2F".
    for (unsigned char c : segment) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped.push_back(static_cast<char>(c));
        } else {
            escaped.push_back('%');
            escaped.push_back(Hex[c >> 4]);
            escaped.push_back(Hex[c & 0x0f]);
        }
    }
    return escaped;
}

}  // namespace Engine
