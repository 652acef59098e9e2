#pragma once
// Whether bytes are well-formed UTF-8, for text that comes from outside the
// program (downloads, packed text files) before it is shown or parsed.

#include <string_view>

namespace Engine {

/// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
[[nodiscard]] bool IsValidUtf8(std::string_view text);

}  // namespace Engine
