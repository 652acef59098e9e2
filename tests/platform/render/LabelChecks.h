#pragma once
// Label checks of the game's screenshots at 720 x 1280: each label of a
// screen has a box (from the screen's layout) and a text colour. The glyph
// pixels are those of the text colour in the box; the surroundings are the
// box's pixels at least a few pixels clear of any glyph. A label is present
// when it shows enough glyph pixels, and legible when its colour keeps a
// contrast of at least 4.5:1 (relative luminance, as WCAG measures it)
// against nearly all of its surroundings.

#include <string_view>

#include "tests/platform/render/PictureChecks.h"

namespace Screenshots {

/// WCAG relative luminance of an sRGB colour, 0..1.
double RelativeLuminance(const Rgb& colour);
/// WCAG contrast ratio of two luminances, 1..21.
double ContrastRatio(double a, double b);

/// Checks every label of the screen `screen` ("title", "play", "complete" or
/// "fail") in `picture`, printing each one's contrast; true when each is
/// present and legible. An unknown screen fails.
bool CheckLabels(std::string_view screen, const Picture& picture);

}  // namespace Screenshots
