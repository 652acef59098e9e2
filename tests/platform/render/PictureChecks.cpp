/*
 * Decodes image files with stb_image, compiled into this unit with static linkage, and measures
 * the pixels. Load fills the Picture that the measuring functions then read by pixel index, so it
 * has to succeed first. Check only prints a verdict and hands it back, which lets callers combine
 * several.
 */
#include "tests/platform/render/PictureChecks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace Screenshots {
namespace {

constexpr int LeastDistinctColours = 16;
constexpr double MostSameColourShare = 0.97;
// Per pixel, the sum of the three channels' differences (0..255 each) above which two pixels are apart.
constexpr int ApartAbove = 24;

}  // namespace

bool Load(const char* file, Picture& picture) {
    int channels = 0;
    // Asking for 3 channels drops any alpha, which keeps the stride of 3 bytes that Picture::At
    // relies on.
    picture.pixels = {stbi_load(file, &picture.width, &picture.height, &channels, 3), stbi_image_free};
    if (!picture.pixels) {
        std::fprintf(stderr, "cannot read %s: %s\n", file, stbi_failure_reason());
        return false;
    }
    return true;
}

bool NotBlank(const char* name, const Picture& picture) {
    std::set<int> colours;
    int most = 0;
    std::vector<int> counts(1 << 15, 0);
    for (int i = 0; i < picture.Count(); ++i) {
        const Rgb p = picture.At(i);
        // Keeps the top 5 bits of each channel, so near shades count as one colour: (255, 128, 8)
        // gives 31, 16 and 1, key 32257, within the 32768 counters.
        const int key = ((p.r >> 3) << 10) | ((p.g >> 3) << 5) | (p.b >> 3);
        colours.insert(key);
        most = std::max(most, ++counts[static_cast<std::size_t>(key)]);
    }
    const double sameShare = static_cast<double>(most) / picture.Count();
    std::printf("%s: %d x %d, %zu distinct colours, the commonest covers %.1f%%\n", name, picture.width, picture.height,
                colours.size(), 100.0 * sameShare);
    return static_cast<int>(colours.size()) >= LeastDistinctColours && sameShare <= MostSameColourShare;
}

// Both pictures must have the same size, since `a` sets the count for both, and it must not be
// zero.
double DifferentShare(const Picture& a, const Picture& b) {
    int different = 0;
    for (int i = 0; i < a.Count(); ++i) {
        const Rgb p = a.At(i), q = b.At(i);
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > ApartAbove) ++different;
    }
    return static_cast<double>(different) / a.Count();
}

bool Check(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "ok  " : "FAIL", what);
    return ok;
}

}  // namespace Screenshots
