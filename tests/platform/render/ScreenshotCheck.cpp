// Checks two screenshots of the game, the title screen and a frame in play:
// neither is blank, they differ, the play frame shows the ground's and the
// runners' colours (allowing for the light, which scales a colour) and a hole
// drawn as a pit, dark towards its middle with a lighter rim, and the labels
// of both are present and legible (LabelChecks.h); and the picture of
// render_look_shot: a sky gradient, fogged far ground, a smoothed edge and a
// soft shadow. Without LOOK.png only the game's two pictures are checked (the
// browser's screenshots, which have no look scene). The second form checks
// only the labels of one screen's screenshot (title, play, complete, fail).
// Prints what it measured; exits 0 when every check passes, 1 otherwise, 2 on
// bad use.
//
//   render_screenshot_check TITLE.png PLAY.png [LOOK.png]
//   render_screenshot_check --labels SCREEN PICTURE.png

#include <cmath>
#include <cstdio>

#include <cstring>

#include "tests/platform/render/LabelChecks.h"
#include "tests/platform/render/LookChecks.h"
#include "tests/platform/render/PictureChecks.h"
#include "tests/platform/render/PitChecks.h"

namespace {

using namespace Screenshots;

// The content's colours: the ground and the runners, and the fog of the
// first stage's world, which far things blend towards.
constexpr Rgb Ground{0x7B, 0xC9, 0x6F};
constexpr Rgb Runner{0xE8, 0x53, 0x3F};
constexpr Rgb Fog{0xD4, 0xEC, 0xFF};
// The most fog a pixel of the field shows, and the step it is searched in.
constexpr double MostFog = 0.5;
constexpr double FogStep = 0.02;
// How far (per channel, 0..255) a pixel may lie from the lit target colour.
constexpr double ColourTolerance = 6.0;
// Lighting scales a colour by about 0.1 (deep walls) to 1.1 (facing the light).
constexpr double LeastLight = 0.1;
constexpr double MostLight = 1.1;

constexpr double LeastGroundShare = 0.05;  // of the play frame
constexpr int LeastRunnerPixels = 40;
constexpr double LeastDifferentShare = 0.01;

/// True when `p` (channels 0..255) is `target` scaled by some light level, within the tolerance.
bool IsScaled(double r, double g, double b, const Rgb& target) {
    const double dot = r * target.r + g * target.g + b * target.b;
    const double norm = target.r * target.r + target.g * target.g + target.b * target.b;
    const double k = dot / norm;
    if (k < LeastLight || k > MostLight) return false;
    return std::abs(r - k * target.r) <= ColourTolerance && std::abs(g - k * target.g) <= ColourTolerance &&
           std::abs(b - k * target.b) <= ColourTolerance;
}

/// True when `p` is `target` under some light, seen through up to MostFog of the fog.
bool IsLit(const Rgb& p, const Rgb& target) {
    for (double f = 0.0; f <= MostFog + 1e-9; f += FogStep) {
        // Undo a share f of fog: p = (1 - f) * lit + f * fog.
        const auto clear = [f](int seen, int fog) { return (seen - f * fog) / (1.0 - f); };
        if (IsScaled(clear(p.r, Fog.r), clear(p.g, Fog.g), clear(p.b, Fog.b), target)) return true;
    }
    return false;
}

int CountLit(const Picture& picture, const Rgb& target) {
    int count = 0;
    for (int i = 0; i < picture.Count(); ++i) count += IsLit(picture.At(i), target) ? 1 : 0;
    return count;
}

}  // namespace

/// The second form: the labels of one screenshot.
int CheckOneScreen(const char* screen, const char* file) {
    Picture picture;
    if (!Load(file, picture)) return 1;
    return CheckLabels(screen, picture) ? 0 : 1;
}

/// The title and play pictures of the game.
bool CheckGame(const Picture& title, const Picture& play) {
    bool ok = Check(title.width == play.width && title.height == play.height, "both pictures have the same size");
    if (!ok) return false;
    ok &= Check(NotBlank("title", title), "the title picture is not blank");
    ok &= Check(NotBlank("play", play), "the play picture is not blank");
    const double different = DifferentShare(title, play);
    std::printf("the pictures differ in %.1f%% of their pixels\n", 100.0 * different);
    ok &= Check(different >= LeastDifferentShare, "the title and play pictures differ");
    const int ground = CountLit(play, Ground), runners = CountLit(play, Runner);
    std::printf("play: %d ground pixels (%.1f%%), %d runner pixels\n", ground, 100.0 * ground / play.Count(), runners);
    ok &= Check(ground >= LeastGroundShare * play.Count(), "the play picture shows the ground's colour");
    ok &= Check(runners >= LeastRunnerPixels, "the play picture shows the runners' colour");
    ok &= Check(CheckLabels("title", title), "the title's labels are present and legible");
    ok &= Check(CheckLabels("play", play), "the play screen's labels are present and legible");
    // By this frame the built-in player has opened a hole.
    ok &= ShowsPits("play", play, 1);
    return ok;
}

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--labels") == 0) return CheckOneScreen(argv[2], argv[3]);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s TITLE.png PLAY.png [LOOK.png]\n       %s --labels SCREEN PICTURE.png\n", argv[0], argv[0]);
        return 2;
    }
    Picture title, play, look;
    if (!Load(argv[1], title) || !Load(argv[2], play)) return 1;
    bool ok = CheckGame(title, play);
    if (argc == 4) {
        if (!Load(argv[3], look)) return 1;
        ok &= SkyIsAGradient(look);
        ok &= FarGroundIsFogged(look);
        ok &= RingEdgeIsSmoothed(look);
        ok &= ShadowIsSoft(look);
    }
    return ok ? 0 : 1;
}
