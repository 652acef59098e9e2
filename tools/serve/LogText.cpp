/*
 * Copies text byte by byte, keeping printable ASCII and turning the rest into hex escapes.
 */
#include "tools/serve/LogText.h"

namespace Serve {

std::string LogText(std::string_view text) {
    constexpr const char* digits = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // A plain char may be negative, and the shift below would then index outside digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            shown += c;
        } else {
            shown += "\\x";
            shown += digits[byte >> 4];
            shown += digits[byte & 0xf];
        }
    }
    return shown;
}

}  // namespace Serve
