#include "platform/web/WebAddressParts.h"

#include <emscripten.h>

// Takes `url` apart with the browser's URL class into "scheme\nhost" (both
// already lower-cased and normalised by it), or into "\n" followed by the
// parser's complaint; writes at most `size` bytes (the zero among them) to
// `out` and returns the bytes the whole text needs.
EM_JS(int, JsWebAddressParts, (const char* url, char* out, int size), {
    var text;
    try {
        var parsed = new URL(UTF8ToString(url));
        text = parsed.protocol.replace(/:$/, "") + "\n" + parsed.hostname;
    } catch (e) {
        text = "\n" + (e && e.message ? e.message : String(e));
    }
    if (size > 0) stringToUTF8(text, out, size);
    return lengthBytesUTF8(text);
});

namespace Engine {

Result<WebAddressParts> WebAddressParts::Parse(std::string_view url) {
    const std::string address(url);  // holds no zero byte: WebAddress refuses control characters first
    const int length = JsWebAddressParts(address.c_str(), nullptr, 0);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    JsWebAddressParts(address.c_str(), text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    const std::size_t newline = text.find('\n');
    if (newline == 0) return Error{"the address is malformed (" + text.substr(1) + ")"};
    return WebAddressParts{text.substr(0, newline), text.substr(newline + 1)};
}

}  // namespace Engine
