#pragma once
// Request text made safe for a terminal: a request path can carry any byte, and
// control characters written raw would move the cursor, retitle the window or
// change colours.

#include <string>
#include <string_view>

namespace Serve {

/// `text` with every byte outside printable ASCII, and the backslash, written
/// as \xNN (lower-case hex): what is printed reads back as the bytes received.
std::string LogText(std::string_view text);

}  // namespace Serve
