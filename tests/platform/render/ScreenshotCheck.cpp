// Checks two screenshots of the game, the title screen and a frame in play:
// neither is blank, they differ, and the play frame shows the ground's and the
// runners' colours (allowing for the light, which scales a colour). Prints
// what it measured; exits 0 when every check passes, 1 otherwise, 2 on bad use.
//
//   render_screenshot_check TITLE.png PLAY.png

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

struct Rgb {
    int r, g, b;
};

// The content's colours: the ground and the runners.
constexpr Rgb Ground{0x7B, 0xC9, 0x6F};
constexpr Rgb Runner{0xE8, 0x53, 0x3F};
// How far (per channel, 0..255) a pixel may lie from the lit target colour.
constexpr double ColourTolerance = 6.0;
// Lighting scales a colour by about 0.1 (deep walls) to 1.1 (facing the light).
constexpr double LeastLight = 0.1;
constexpr double MostLight = 1.1;

constexpr double LeastGroundShare = 0.05;  // of the play frame
constexpr int LeastRunnerPixels = 40;
constexpr int LeastDistinctColours = 16;
constexpr double MostSameColourShare = 0.97;
constexpr double LeastDifferentShare = 0.01;

struct Picture {
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    Rgb At(int i) const {
        const unsigned char* p = pixels.get() + 3 * i;
        return {p[0], p[1], p[2]};
    }
    int Count() const { return width * height; }
};

bool Load(const char* file, Picture& picture) {
    int channels = 0;
    picture.pixels.reset(stbi_load(file, &picture.width, &picture.height, &channels, 3));
    if (!picture.pixels) {
        std::fprintf(stderr, "cannot read %s: %s\n", file, stbi_failure_reason());
        return false;
    }
    return true;
}

/// True when `p` is `target` scaled by some light level, within the tolerance.
bool IsLit(const Rgb& p, const Rgb& target) {
    const double dot = p.r * target.r + p.g * target.g + p.b * target.b;
    const double norm = target.r * target.r + target.g * target.g + target.b * target.b;
    const double k = dot / norm;
    if (k < LeastLight || k > MostLight) return false;
    return std::abs(p.r - k * target.r) <= ColourTolerance && std::abs(p.g - k * target.g) <= ColourTolerance &&
           std::abs(p.b - k * target.b) <= ColourTolerance;
}

int CountLit(const Picture& picture, const Rgb& target) {
    int count = 0;
    for (int i = 0; i < picture.Count(); ++i) count += IsLit(picture.At(i), target) ? 1 : 0;
    return count;
}

bool NotBlank(const char* name, const Picture& picture) {
    std::set<int> colours;
    int most = 0;
    std::vector<int> counts(1 << 15, 0);
    for (int i = 0; i < picture.Count(); ++i) {
        const Rgb p = picture.At(i);
        const int key = ((p.r >> 3) << 10) | ((p.g >> 3) << 5) | (p.b >> 3);
        colours.insert(key);
        most = std::max(most, ++counts[static_cast<std::size_t>(key)]);
    }
    const double sameShare = static_cast<double>(most) / picture.Count();
    std::printf("%s: %d x %d, %zu distinct colours, the commonest covers %.1f%%\n", name, picture.width, picture.height,
                colours.size(), 100.0 * sameShare);
    return static_cast<int>(colours.size()) >= LeastDistinctColours && sameShare <= MostSameColourShare;
}

double DifferentShare(const Picture& a, const Picture& b) {
    int different = 0;
    for (int i = 0; i < a.Count(); ++i) {
        const Rgb p = a.At(i), q = b.At(i);
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24) ++different;
    }
    return static_cast<double>(different) / a.Count();
}

bool Check(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "ok  " : "FAIL", what);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TITLE.png PLAY.png\n", argv[0]);
        return 2;
    }
    Picture title, play;
    if (!Load(argv[1], title) || !Load(argv[2], play)) return 1;
    bool ok = Check(title.width == play.width && title.height == play.height, "both pictures have the same size");
    if (!ok) return 1;
    ok &= Check(NotBlank("title", title), "the title picture is not blank");
    ok &= Check(NotBlank("play", play), "the play picture is not blank");
    const double different = DifferentShare(title, play);
    std::printf("the pictures differ in %.1f%% of their pixels\n", 100.0 * different);
    ok &= Check(different >= LeastDifferentShare, "the title and play pictures differ");
    const int ground = CountLit(play, Ground), runners = CountLit(play, Runner);
    std::printf("play: %d ground pixels (%.1f%%), %d runner pixels\n", ground, 100.0 * ground / play.Count(), runners);
    ok &= Check(ground >= LeastGroundShare * play.Count(), "the play picture shows the ground's colour");
    ok &= Check(runners >= LeastRunnerPixels, "the play picture shows the runners' colour");
    return ok ? 0 : 1;
}
