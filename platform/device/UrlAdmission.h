#pragma once
// The one rule for which addresses the game hands to the system: http and
// https with a host, and mailto with a recipient part; the scheme compared
// without regard to case. Anything else (file:, javascript:, a bare path, a
// text starting with '-' that a program would take for an option, a control
// character anywhere) is refused, so a bad address in content or on a server
// can neither run nor read anything on the machine.

#include <string>
#include <string_view>

namespace Engine {

/// True when `url` may be opened; otherwise logs a warning naming the address and false.
[[nodiscard]] bool AdmitUrl(std::string_view url);

/// `text` fit for a log line: control characters and backslashes as \xNN escapes.
[[nodiscard]] std::string PrintableUrl(std::string_view text);

}  // namespace Engine
