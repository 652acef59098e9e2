#pragma once
// The screen classes that per-class layouts are written for, and the one the
// device services say holds now.

#include <string_view>

namespace Quorvel::Standard {

enum class ScreenClass {
    /// No class holds: the screen has not been measured or has no size.
    None,
    /// 1.7 <= ratio < 1.9 (16:9).
    Standard,
    /// ratio >= 1.9 (18.5:9 and longer).
    Galaxy,
    /// 1.45 <= ratio < 1.7 (16:10).
    GalaxyTab,
    /// 0 < ratio < 1.45 (4:3).
    Ipad,
};

/// The first of DeviceManager's class tests that holds, tried in the order
/// standard, galaxy, galaxy tab, iPad; None when none does.
[[nodiscard]] ScreenClass DeviceScreenClass();

/// "standard", "galaxy", "galaxy tab", "iPad" or "none".
[[nodiscard]] std::string_view ScreenClassName(ScreenClass screenClass);

}  // namespace Quorvel::Standard
