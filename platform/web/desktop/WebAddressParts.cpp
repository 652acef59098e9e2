/*
 * Splits an address into scheme and host with libcurl's URL parser. Parse gives the whole text to
 * one handle, turns a refusal into an error carrying libcurl's reason, and otherwise reads both
 * parts back in lower case.
 */
#include "platform/web/WebAddressParts.h"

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
    // curl_url_get allocates the text, so it is copied first and then given back through
    // curl_free.
    curl_free(value);
    return Lower(std::move(text));
}

}  // namespace

Result<WebAddressParts> WebAddressParts::Parse(std::string_view url) {
    std::unique_ptr<CURLU, UrlHandleDeleter> handle(curl_url());
    if (!handle) return Error{"the address cannot be parsed (out of memory)"};
    // curl_url_set needs a zero-terminated string, which a string_view does not promise.
    const std::string text(url);
    if (CURLUcode parsed = curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0); parsed != CURLUE_OK) {
        return Error{std::string("the address is malformed (") + curl_url_strerror(parsed) + ")"};
    }
    return WebAddressParts{Part(handle.get(), CURLUPART_SCHEME), Part(handle.get(), CURLUPART_HOST)};
}

}  // namespace Engine
