/*
 * Decides whether an address may be opened and makes text fit for the log. AdmitUrl relies on
 * Refusal, which looks for control characters, then matches the scheme, then requires a host for
 * http and https; the first failed check gives the logged reason.
 */
#include "platform/device/UrlAdmission.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"

namespace Engine {
namespace {

bool IsControl(char c) {
    // Where char is signed, bytes from 0x80 up would be negative without the cast and count as
    // below 0x20, so UTF-8 text would be refused.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// The rest of the address after "scheme:" when it starts with `scheme:`, in any case.
bool StripScheme(std::string_view url, std::string_view scheme, std::string_view& rest) {
    if (url.size() <= scheme.size() || url[scheme.size()] != ':') return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        const char c = url[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        // Only the address is lowercased, so `scheme` must be given in lower case.
        if (lower != scheme[i]) return false;
    }
    rest = url.substr(scheme.size() + 1);
    return true;
}

// The host of "//authority/...": the authority without user information and port.
std::string_view HostOf(std::string_view hierarchical) {
    // Relies on Refusal having checked for the leading "//".
    std::string_view authority = hierarchical.substr(2);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // Brackets hold colons of their own: "[::1]:80" gives "::1", and an unclosed bracket gives an
    // empty host, which is refused.
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        return close == std::string_view::npos ? std::string_view{} : authority.substr(1, close - 1);
    }
    return authority.substr(0, authority.find(':'));
}

// Why `url` is refused, or nullptr when it may be opened.
const char* Refusal(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), IsControl)) return "it holds a control character";
    std::string_view rest;
    if (StripScheme(url, "mailto", rest)) return rest.empty() ? "a mailto address needs a recipient" : nullptr;
    if (!StripScheme(url, "http", rest) && !StripScheme(url, "https", rest)) {
        return "only http, https and mailto addresses are opened";
    }
    if (!rest.starts_with("//")) return "an http address needs \"//\" and a host after its scheme";
    if (HostOf(rest).empty()) return "it names no host";
    return nullptr;
}

}  // namespace

bool AdmitUrl(std::string_view url) {
    const char* refusal = Refusal(url);
    if (!refusal) return true;
    Log::Warning("Refused to open the address '", PrintableUrl(url), "': ", refusal);
    return false;
}

std::string PrintableUrl(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    for (const char c : text) {
        // The backslash is escaped too, so a typed "\x0a" stays distinct from an escaped newline.
        if (!IsControl(c) && c != '\\') {
            printable += c;
            continue;
        }
        // Backslash, 'x', two hex digits and the terminating zero.
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
        printable += escape;
    }
    return printable;
}

}  // namespace Engine
