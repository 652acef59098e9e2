#include "platform/web/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace Engine {
namespace {

struct UrlHandleDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// One part of a parsed address, lower-cased; empty when it has none.
std::string Part(CURLU* handle, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(handle, part, &value, 0) != CURLUE_OK || !value) return {};
    std::string text(value);
    curl_free(value);
    return Lower(std::move(text));
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    // 127.0.0.0/8, written as four decimal numbers (curl normalises other forms).
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.') ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return dots == 3;
}

}  // namespace

std::string WebAddress::Problem(std::string_view url, bool allowInsecureLoopback) {
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) {
        return "the address holds a control character";
    }
    std::unique_ptr<CURLU, UrlHandleDeleter> handle(curl_url());
    if (!handle) return "the address cannot be parsed (out of memory)";
    const std::string text(url);
    if (CURLUcode parsed = curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0); parsed != CURLUE_OK) {
        return std::string("the address is malformed (") + curl_url_strerror(parsed) + ")";
    }
    const std::string scheme = Part(handle.get(), CURLUPART_SCHEME);
    const std::string host = Part(handle.get(), CURLUPART_HOST);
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
