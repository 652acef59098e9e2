#pragma once
// Texts the browser gives (a region's name, the user agent) read into C++.
// The JavaScript side is a writer that puts at most `size` bytes of UTF-8,
// its terminating zero among them, at `out` and returns how many bytes the
// whole text needs without the zero, or -1 when it has no text to give.

#include <optional>
#include <string>

namespace Engine {

/// The text `write(out, size)` gives: asked once for its length, then written
/// into a buffer of that size; nothing when the writer has no text.
template <typename Writer> std::optional<std::string> ReadJsText(Writer write) {
    const int length = write(nullptr, 0);
    if (length < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    write(text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace Engine
