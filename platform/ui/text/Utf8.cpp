/*
 * Decodes in one forward pass: the lead byte gives the sequence length and the first bits, and
 * each continuation byte adds six more. Malformed input never stops the pass; it leaves a
 * replacement character and decoding goes on at the first byte not yet read.
 */
#include "platform/ui/text/Utf8.h"

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

void DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t value = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
            minimum = 0x10000;
        } else {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        int read = 1;
        // Stops at the first byte that is not a continuation, so a cut sequence does not swallow
        // the next character: E2 82 41 gives U+FFFD and then "A".
        while (read < length && i + static_cast<std::size_t>(read) < text.size() &&
               IsContinuation(static_cast<unsigned char>(text[i + static_cast<std::size_t>(read)]))) {
            value = (value << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(read)]) & 0x3F);
            ++read;
        }
        // Refuses overlong forms, surrogates and values beyond Unicode: C0 80 decodes to 0, below
        // the minimum 0x80.
        const bool valid = read == length && value >= minimum && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        out.push_back(valid ? value : Replacement);
        i += static_cast<std::size_t>(read);
    }
}

}  // namespace Engine
