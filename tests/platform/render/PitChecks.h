#pragma once
// Finding the holes in a screenshot and judging how they are drawn: a hole is
// a filled, wider-than-tall patch of near-black pixels (the deep walls and the
// floor, seen at a slant) away from the picture's edges. Around each, along
// rays from its middle, the picture must brighten: the edge of the dark patch
// lighter than its middle, and a rim lighter still just beyond it; and its
// middle must be black beside the ground around it.

#include <vector>

#include "tests/platform/render/PictureChecks.h"

namespace Screenshots {

struct Pit {
    double x, y;                 // middle of the dark patch, pixels
    double halfWidth, halfHeight;
    // Luminance (0..255): the patch's middle, its edge, the brightest just beyond it, the ground further out.
    double middle, edge, rim, ground;
};

/// Every hole in the picture, largest first.
std::vector<Pit> FindPits(const Picture& picture);

/// Prints what it measured of each hole of `picture` under `name`; true when
/// it shows at least `least` holes and each is black in its middle, darker
/// towards it, with a lighter rim.
bool ShowsPits(const char* name, const Picture& picture, int least);

}  // namespace Screenshots
