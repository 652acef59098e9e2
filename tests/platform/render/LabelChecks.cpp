#include "tests/platform/render/LabelChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Screenshots {
namespace {

struct Label {
    const char* name;
    // The label's box in pixels, from the top-left corner of the screen.
    int left, top, right, bottom;
    Rgb colour;
};

struct Screen {
    const char* name;
    std::vector<Label> labels;
};

constexpr Rgb White{0xFF, 0xFF, 0xFF};
constexpr Rgb Ink{0x1F, 0x26, 0x33};
constexpr Rgb Muted{0x5E, 0x6A, 0x80};
constexpr Rgb Deep{0x2A, 0x3F, 0xC7};
constexpr Rgb Gold{0xFF, 0xDC, 0x5C};
constexpr Rgb Alarm{0xC6, 0x28, 0x28};

// The boxes follow content/scenes/Game.json at its reference size, 720 x 1280.
const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens{
        {"title",
         {{"SINKHOLE", 50, 213, 670, 343, Deep},
          {"Level N", 110, 342, 610, 398, Ink},
          {"tagline", 60, 407, 660, 457, Muted},
          {"PLAY", 190, 635, 530, 715, White}}},
        {"play",
         {{"Level N", 75, 40, 275, 92, White}, {"RUNNERS LEFT", 265, 40, 495, 92, White}, {"runners left count", 495, 40, 665, 92, Gold}}},
        {"complete",
         {{"Level N complete", 60, 144, 660, 240, Ink},
          {"experience", 160, 236, 560, 300, Deep},
          {"rank", 210, 308, 510, 348, Muted},
          {"NEXT", 190, 615, 530, 695, White}}},
        {"fail",
         {{"OUCH!", 60, 144, 660, 240, Alarm},
          {"cause", 60, 242, 660, 298, Ink},
          {"Level N", 160, 312, 560, 356, Muted},
          {"RETRY", 190, 615, 530, 695, White}}},
    };
    return screens;
}

// A pixel is a glyph's when each channel lies this close to the text colour.
constexpr int GlyphTolerance = 24;
// Surroundings keep this many pixels from any pixel that differs from the
// background towards the text (glyph edges are blended with what is behind).
constexpr int Clearance = 3;
// The share of the surroundings the contrast must hold against: the rest
// (confetti, the odd stray pixel) may come closer.
constexpr double LegibleShare = 0.95;
constexpr double LeastContrast = 4.5;
// Glyph pixels a label must show to count as present.
constexpr int LeastGlyphPixels = 150;

bool IsGlyph(const Rgb& p, const Rgb& colour) {
    return std::abs(p.r - colour.r) <= GlyphTolerance && std::abs(p.g - colour.g) <= GlyphTolerance &&
           std::abs(p.b - colour.b) <= GlyphTolerance;
}

bool CheckLabel(const Label& label, const Picture& picture) {
    const int width = label.right - label.left, height = label.bottom - label.top;
    if (label.left < 0 || label.top < 0 || label.right > picture.width || label.bottom > picture.height) {
        std::printf("%s: its box lies outside the %d x %d picture\n", label.name, picture.width, picture.height);
        return false;
    }
    const auto at = [&](int x, int y) { return picture.At((label.top + y) * picture.width + label.left + x); };
    std::vector<char> glyph(static_cast<std::size_t>(width * height), 0);
    int glyphs = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (IsGlyph(at(x, y), label.colour)) {
                glyph[static_cast<std::size_t>(y * width + x)] = 1;
                ++glyphs;
            }
        }
    }
    // Pixels within the clearance of a glyph are its edge, not its surroundings.
    const auto nearGlyph = [&](int x, int y) {
        for (int dy = -Clearance; dy <= Clearance; ++dy) {
            for (int dx = -Clearance; dx <= Clearance; ++dx) {
                const int u = x + dx, v = y + dy;
                if (u >= 0 && v >= 0 && u < width && v < height && glyph[static_cast<std::size_t>(v * width + u)]) return true;
            }
        }
        return false;
    };
    const double text = RelativeLuminance(label.colour);
    std::vector<double> contrasts;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!nearGlyph(x, y)) contrasts.push_back(ContrastRatio(text, RelativeLuminance(at(x, y))));
        }
    }
    if (glyphs < LeastGlyphPixels || contrasts.empty()) {
        std::printf("FAIL: %s is missing: %d pixels of its colour in its box\n", label.name, glyphs);
        return false;
    }
    std::sort(contrasts.begin(), contrasts.end());
    const double held = contrasts[static_cast<std::size_t>((1.0 - LegibleShare) * static_cast<double>(contrasts.size()))];
    const double median = contrasts[contrasts.size() / 2];
    std::printf("%s %s: %d glyph pixels, contrast %.2f:1 (median %.2f:1) against %zu surrounding pixels\n",
                held >= LeastContrast ? "ok  " : "FAIL", label.name, glyphs, held, median, contrasts.size());
    return held >= LeastContrast;
}

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const Rgb& p) { return 0.2126 * Linear(p.r) + 0.7152 * Linear(p.g) + 0.0722 * Linear(p.b); }

double ContrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

bool CheckLabels(std::string_view screen, const Picture& picture) {
    for (const Screen& candidate : Screens()) {
        if (screen != candidate.name) continue;
        std::printf("labels of the %s screen:\n", candidate.name);
        bool ok = true;
        for (const Label& label : candidate.labels) ok &= CheckLabel(label, picture);
        return ok;
    }
    std::printf("FAIL: no labels are known for a screen called %.*s\n", static_cast<int>(screen.size()), screen.data());
    return false;
}

}  // namespace Screenshots
