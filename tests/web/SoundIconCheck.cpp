// Tells from three screenshots of the settings screen whether the sound
// setting turned off before a reload was still off after it. The sound button
// flips the saved setting and shows the icon of the new one, so:
//   OPENED   the screen as it first opens, before any press;
//   OFF      after one press with the sound on (the "off" icon);
//   PRESSED  after the reload, after one press: the "on" icon when the saved
//            setting was off, the "off" icon again when it was lost.
// Within the button's box (LEFT TOP RIGHT BOTTOM, pixels), the pixels in which
// OPENED and OFF are clearly apart are the icon's change; PRESSED must match
// OPENED in nearly all of them. Prints what it measured; exits 0 when the
// setting was kept, 1 otherwise, 2 on bad use.
//
//   web_sound_icon_check LEFT TOP RIGHT BOTTOM OPENED.png OFF.png PRESSED.png

#include <cstdio>
#include <cstdlib>

#include "tests/platform/render/PictureChecks.h"

namespace {

using namespace Screenshots;

// Per pixel, the sum of the channels' differences above which two pixels are apart.
constexpr int ApartAbove = 24;
// The icon's change must cover this many pixels to be seen at all.
constexpr int LeastChangedPixels = 200;
// The share of the changed pixels in which PRESSED must show OPENED's colour.
constexpr double LeastMatchingShare = 0.9;

bool Apart(const Rgb& p, const Rgb& q) { return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > ApartAbove; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr, "usage: %s LEFT TOP RIGHT BOTTOM OPENED.png OFF.png PRESSED.png\n", argv[0]);
        return 2;
    }
    const int left = std::atoi(argv[1]), top = std::atoi(argv[2]), right = std::atoi(argv[3]), bottom = std::atoi(argv[4]);
    Picture opened, off, pressed;
    if (!Load(argv[5], opened) || !Load(argv[6], off) || !Load(argv[7], pressed)) return 1;
    if (opened.width != off.width || opened.width != pressed.width || opened.height != off.height || opened.height != pressed.height ||
        left < 0 || top < 0 || right > opened.width || bottom > opened.height || left >= right || top >= bottom) {
        std::printf("FAIL: the pictures differ in size or the box %d,%d-%d,%d lies outside them\n", left, top, right, bottom);
        return 1;
    }
    int changed = 0, matching = 0, likeOff = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const int i = y * opened.width + x;
            if (!Apart(opened.At(i), off.At(i))) continue;
            ++changed;
            matching += Apart(pressed.At(i), opened.At(i)) ? 0 : 1;
            likeOff += Apart(pressed.At(i), off.At(i)) ? 0 : 1;
        }
    }
    std::printf("the sound icon changed in %d pixels when pressed; after the reload and a press %d of them show the first icon, "
                "%d the off icon\n",
                changed, matching, likeOff);
    bool ok = Check(changed >= LeastChangedPixels, "pressing the sound button changes its icon");
    ok &= Check(changed > 0 && matching >= LeastMatchingShare * changed,
                "after the reload a press turns the sound back on: it was kept off");
    return ok ? 0 : 1;
}
