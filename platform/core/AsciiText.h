#pragma once
// Case-blind comparison of protocol text (address schemes, media types, the
// start of a markup page), where only A-Z fold and the locale plays no part.

#include <algorithm>
#include <string_view>

namespace Engine {

/// Whether `text` starts with `lowerPrefix`, the letters A-Z of `text` read as
/// a-z. `lowerPrefix` must be written in lower case.
[[nodiscard]] inline bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    return std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(), [](char p, char t) {
        return p == (t >= 'A' && t <= 'Z' ? static_cast<char>(t - 'A' + 'a') : t);
    });
}

}  // namespace Engine
