#pragma once
// Decoding of UTF-8 text into code points for text layout.

#include <string_view>
#include <vector>

namespace Engine {

/// Replaces `out` with the code points of `text`. Malformed bytes become U+FFFD.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);

}  // namespace Engine
