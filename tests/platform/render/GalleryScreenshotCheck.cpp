// Checks screenshots of the gallery, its menu and its pages: every picture has
// the menu's size, none is blank, the menu draws its pager (the shipped gallery
// has more pages than one menu page holds), each page differs from the menu
// (it opened) and from every other page (each opened its own content), and the
// framework's dialog and screen pages show a panel with texts and their buttons
// or stars, the video page shows the clip playing, not the blank white of an
// image still waiting for its first frame, and the animations page its
// coloured boxes above its control row; the holes page a pit on each ground;
// each world page its sky under the header, its field in front of the camera
// and props beside the field, every world clearly unlike the others.
// Prints what it measured; exits 0 when every check passes, 1 otherwise, 2 on
// bad use.
//
//   gallery_screenshot_check MENU.png PAGE.png...

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/render/PictureChecks.h"
#include "tests/platform/render/PitChecks.h"

namespace {

using namespace Screenshots;

// A page shows its own pieces under the header: a good part of the picture is not the menu's.
constexpr double LeastFromTheMenu = 0.05;
// Two pages share the header and the background; their pieces set them apart.
constexpr double LeastBetweenPages = 0.01;

// The pager sits in the menu's bottom strip below the last row of entries; its
// Next button is filled with the blue of the header's buttons. Cut-off entries
// in that strip would show that blue only in their narrow accent bars.
constexpr double PagerStrip = 1.0 / 16.0;
constexpr Rgb ButtonBlue{0x3D, 0x8B, 0xFD};
constexpr double LeastButtonInStrip = 0.10;

/// The share (0..1) of the pixels of the picture's bottom `strip` (a share of
/// its height) within a small distance of `colour` in every channel.
double ColourShareAtBottom(const Picture& picture, double strip, Rgb colour) {
    constexpr int tolerance = 24;
    const int first = static_cast<int>(picture.height * (1.0 - strip)) * picture.width;
    int near = 0;
    for (int i = first; i < picture.Count(); ++i) {
        const Rgb p = picture.At(i);
        near += std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
                std::abs(p.b - colour.b) <= tolerance;
    }
    return picture.Count() > first ? static_cast<double>(near) / (picture.Count() - first) : 0.0;
}

// The middle of the screen, inside every dialog's panel: left, top, right, bottom as shares.
constexpr double Panel[4] = {0.15, 0.40, 0.85, 0.68};

/// The share (0..1) of the pixels in the region `area` (shares of the picture) for which `test` holds.
template <typename Test>
double ShareIn(const Picture& picture, const double (&area)[4], Test test) {
    const int x0 = static_cast<int>(area[0] * picture.width), x1 = static_cast<int>(area[2] * picture.width);
    const int y0 = static_cast<int>(area[1] * picture.height), y1 = static_cast<int>(area[3] * picture.height);
    int hits = 0, all = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x, ++all) hits += test(picture.At(y * picture.width + x)) ? 1 : 0;
    }
    return all > 0 ? static_cast<double>(hits) / all : 0.0;
}

bool PanelWhite(Rgb p) { return p.r >= 235 && p.g >= 235 && p.b >= 235; }
// Texts on a panel are dark (heads) or slate (messages).
bool TextDark(Rgb p) { return p.r <= 110 && p.g <= 110 && p.b <= 120; }
// The primary button's indigo face.
bool ButtonIndigo(Rgb p) { return p.b > 200 && p.r < 140 && p.g < 150; }
bool StarGold(Rgb p) { return p.r > 200 && p.g > 140 && p.b < 90; }

// What a framework page must show in the middle of the screen (shares of that
// area; 0 where the page has none of it there: the social screen's middle is
// its reward's gold picture and its buttons, its texts lie above).
struct PageLooks {
    const char* file;
    double white, text, indigo, gold;
};
constexpr PageLooks FrameworkPages[] = {
    {"FrameworkCautionScreen.png", 0.5, 0.005, 0.02, 0.0},   {"FrameworkOverlayCaution.png", 0.5, 0.005, 0.02, 0.0},
    {"FrameworkOverlayNoInternet.png", 0.5, 0.005, 0.02, 0.0}, {"FrameworkOverlayForceUpdate.png", 0.5, 0.005, 0.02, 0.0},
    {"FrameworkOverlayExit.png", 0.5, 0.005, 0.02, 0.0},      {"FrameworkOverlayRateApp.png", 0.5, 0.005, 0.0, 0.01},
    {"FrameworkLogoScreen.png", 0.6, 0.005, 0.01, 0.0},
    {"FrameworkSettingsScreen.png", 0.5, 0.005, 0.02, 0.0},   {"FrameworkSocialScreen.png", 0.4, 0.0, 0.02, 0.01},
};

/// Checks that `picture`, the screenshot of a framework page, shows what `looks` asks.
bool ShowsItsDialog(const std::string& name, const Picture& picture, const PageLooks& looks) {
    const double white = ShareIn(picture, Panel, PanelWhite), text = ShareIn(picture, Panel, TextDark);
    const double indigo = ShareIn(picture, Panel, ButtonIndigo), gold = ShareIn(picture, Panel, StarGold);
    std::printf("%s, middle: %.1f%% panel white, %.2f%% text, %.2f%% button indigo, %.2f%% star gold\n", name.c_str(),
                100.0 * white, 100.0 * text, 100.0 * indigo, 100.0 * gold);
    bool ok = Check(white >= looks.white, (name + " shows its panel").c_str());
    if (looks.text > 0.0) ok &= Check(text >= looks.text, (name + " shows its texts").c_str());
    if (looks.indigo > 0.0) ok &= Check(indigo >= looks.indigo, (name + " shows its primary button").c_str());
    if (looks.gold > 0.0) ok &= Check(gold >= looks.gold, (name + " shows its gold (stars, the reward's picture)").c_str());
    return ok;
}

// The video page's screen: left, top, right, bottom as shares of the picture.
constexpr double VideoScreen[4] = {0.07, 0.17, 0.93, 0.44};
// The clip's sinkhole, darker than anything else on the page.
bool HoleDark(Rgb p) { return p.r < 20 && p.g < 20 && p.b < 30; }
constexpr double LeastHole = 0.02;
constexpr double MostBlankWhite = 0.01;

/// Checks that `picture`, the screenshot of the video page, shows a frame of the clip.
bool ShowsTheClip(const std::string& name, const Picture& picture) {
    const double hole = ShareIn(picture, VideoScreen, HoleDark), white = ShareIn(picture, VideoScreen, PanelWhite);
    std::printf("%s, screen: %.1f%% the hole's dark, %.1f%% blank white\n", name.c_str(), 100.0 * hole, 100.0 * white);
    return Check(hole >= LeastHole && white <= MostBlankWhite, (name + " shows the clip").c_str());
}

// The animations page: its grid of boxes, each in a colour of its own, and its control row.
constexpr double AnimationGrid[4] = {0.02, 0.10, 0.98, 0.68};
constexpr double ControlRow[4] = {0.02, 0.84, 0.98, 0.92};
constexpr Rgb BoxColours[] = {{0x3D, 0x8B, 0xFD}, {0xFF, 0x9F, 0x0A}, {0x35, 0xC7, 0x59}, {0xFF, 0x6B, 0x6B},
                              {0xBF, 0x5A, 0xF2}, {0xFF, 0xD6, 0x0A}, {0x64, 0xD2, 0xFF}, {0xFF, 0x37, 0x5F}};
constexpr double LeastOfABox = 0.003;

bool Near(Rgb p, Rgb c) { return std::abs(p.r - c.r) <= 24 && std::abs(p.g - c.g) <= 24 && std::abs(p.b - c.b) <= 24; }

/// Checks that the animations page shows every box colour in its grid and its buttons below.
bool ShowsItsAnimations(const std::string& name, const Picture& picture) {
    bool ok = true;
    for (const Rgb& colour : BoxColours) {
        const double share = ShareIn(picture, AnimationGrid, [colour](Rgb p) { return Near(p, colour); });
        std::printf("%s, grid: %.2f%% of #%02X%02X%02X\n", name.c_str(), 100.0 * share, colour.r, colour.g, colour.b);
        ok &= Check(share >= LeastOfABox, (name + " shows each animated box").c_str());
    }
    const double controls = ShareIn(picture, ControlRow, [](Rgb p) { return Near(p, ButtonBlue); });
    std::printf("%s, control row: %.1f%% button blue\n", name.c_str(), 100.0 * controls);
    return ok & Check(controls >= 0.1, (name + " shows its controls").c_str());
}

// The holes page: one hole on each of its four grounds, each dark towards its
// middle with a lighter rim (the closing one too, while it has any size).
constexpr int HolesPageGrounds = 4;

bool ShowsItsHoles(const std::string& name, const Picture& picture) { return ShowsPits(name.c_str(), picture, HolesPageGrounds); }

// A world page: its camera looks along the field from behind the player,
// the sky above the horizon, props on the ground either side of the field.
struct WorldLooks {
    const char* file;
    Rgb field, surroundings, skyTop, skyHorizon;
};
constexpr WorldLooks WorldPages[] = {
    {"DrawWorldMeadow.png", {0x7B, 0xC9, 0x6F}, {0x5F, 0xAE, 0x55}, {0x3F, 0x8E, 0xDB}, {0xD4, 0xEC, 0xFF}},
    {"DrawWorldDesert.png", {0xE6, 0xC4, 0x84}, {0xD9, 0xA8, 0x66}, {0x3C, 0x8F, 0xD6}, {0xFB, 0xE3, 0xBE}},
    {"DrawWorldSnow.png", {0xED, 0xF3, 0xF7}, {0xCF, 0xDF, 0xEA}, {0x7F, 0xA6, 0xD4}, {0xEE, 0xF4, 0xFA}},
    {"DrawWorldCity.png", {0x5B, 0x64, 0x72}, {0x9F, 0xA7, 0xB2}, {0x2E, 0x3A, 0x6E}, {0xF3, 0xA7, 0x71}},
};
// Just under the header: sky in every world (the city's towers stand in part of it).
constexpr double SkyBand[4] = {0.0, 0.10, 1.0, 0.17};
// The field between the player and the camera, and the ground beside the far field.
constexpr double NearField[4] = {0.30, 0.85, 0.70, 0.97};
constexpr double LeftSide[4] = {0.0, 0.30, 0.22, 0.55};
constexpr double RightSide[4] = {0.78, 0.30, 1.0, 0.55};
// Light, shade and the ground's pattern move a colour this far at most in any channel.
constexpr int LitTolerance = 48;
constexpr double LeastSky = 0.5, LeastField = 0.6, LeastProps = 0.05, LeastBetweenWorlds = 0.3;

bool Within(Rgb p, Rgb c, int tolerance) {
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
}

/// True when `p` is within `tolerance` of a colour of the gradient from `a` to `b`.
bool OnGradient(Rgb p, Rgb a, Rgb b, int tolerance) {
    const double d[3] = {double(b.r - a.r), double(b.g - a.g), double(b.b - a.b)};
    const double q[3] = {double(p.r - a.r), double(p.g - a.g), double(p.b - a.b)};
    const double length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double t = length > 0.0 ? std::clamp((q[0] * d[0] + q[1] * d[1] + q[2] * d[2]) / length, 0.0, 1.0) : 0.0;
    const auto at = [&](int i, int base) { return static_cast<int>(base + t * d[i] + 0.5); };
    return Within(p, {at(0, a.r), at(1, a.g), at(2, a.b)}, tolerance);
}

/// Checks that `picture`, the screenshot of the world page `looks` names, shows its sky, field and props.
bool ShowsItsWorld(const Picture& picture, const WorldLooks& looks) {
    const std::string name = looks.file;
    const auto ground = [&looks](Rgb p) { return Within(p, looks.field, LitTolerance) || Within(p, looks.surroundings, LitTolerance); };
    const double sky = ShareIn(picture, SkyBand, [&looks](Rgb p) { return OnGradient(p, looks.skyTop, looks.skyHorizon, 24); });
    const double field = ShareIn(picture, NearField, [&looks](Rgb p) { return Within(p, looks.field, LitTolerance); });
    const double left = ShareIn(picture, LeftSide, [&ground](Rgb p) { return !ground(p); });
    const double right = ShareIn(picture, RightSide, [&ground](Rgb p) { return !ground(p); });
    std::printf("%s: %.1f%% sky under the header, %.1f%% field colour near the camera, %.1f%% and %.1f%% props beside the field\n",
                name.c_str(), 100.0 * sky, 100.0 * field, 100.0 * left, 100.0 * right);
    bool ok = Check(sky >= LeastSky, (name + " shows its sky").c_str());
    ok &= Check(field >= LeastField, (name + " shows its field").c_str());
    return ok & Check(left >= LeastProps && right >= LeastProps, (name + " shows props on both sides").c_str());
}

struct Shot {
    std::string name;
    Picture picture;
};

/// Runs `check` on the screenshot named `file`, which must have been taken.
bool CheckShot(const std::vector<Shot>& shots, const std::string& file,
               bool (*check)(const std::string& name, const Picture& picture)) {
    for (const Shot& shot : shots)
        if (shot.name == file) return check(shot.name, shot.picture);
    return Check(false, (file + " was taken").c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MENU.png PAGE.png...\n", argv[0]);
        return 2;
    }
    std::vector<Shot> shots(static_cast<std::size_t>(argc - 1));
    for (int i = 1; i < argc; ++i) {
        Shot& shot = shots[static_cast<std::size_t>(i - 1)];
        shot.name = std::filesystem::path(argv[i]).filename().string();
        if (!Load(argv[i], shot.picture)) return 1;
    }
    const Shot& menu = shots.front();
    bool ok = true;
    for (const Shot& shot : shots) {
        const std::string what = shot.name + " has the menu's size";
        if (!Check(shot.picture.width == menu.picture.width && shot.picture.height == menu.picture.height, what.c_str())) return 1;
        ok &= Check(NotBlank(shot.name.c_str(), shot.picture), (shot.name + " is not blank").c_str());
    }
    const double pager = ColourShareAtBottom(menu.picture, PagerStrip, ButtonBlue);
    std::printf("%.1f%% of the menu's bottom strip is the pager buttons' blue\n", 100.0 * pager);
    ok &= Check(pager >= LeastButtonInStrip, "the menu draws its pager");
    for (std::size_t i = 1; i < shots.size(); ++i) {
        const double fromMenu = DifferentShare(menu.picture, shots[i].picture);
        std::printf("%s differs from the menu in %.1f%% of its pixels\n", shots[i].name.c_str(), 100.0 * fromMenu);
        ok &= Check(fromMenu >= LeastFromTheMenu, (shots[i].name + " differs from the menu").c_str());
        for (std::size_t j = 1; j < i; ++j) {
            const double apart = DifferentShare(shots[j].picture, shots[i].picture);
            if (apart < LeastBetweenPages) {
                std::printf("%s and %s differ in only %.2f%% of their pixels\n", shots[j].name.c_str(), shots[i].name.c_str(),
                            100.0 * apart);
                ok &= Check(false, (shots[i].name + " differs from " + shots[j].name).c_str());
            }
        }
    }
    for (const PageLooks& looks : FrameworkPages) {
        bool found = false;
        for (const Shot& shot : shots) {
            if (shot.name != looks.file) continue;
            found = true;
            ok &= ShowsItsDialog(shot.name, shot.picture, looks);
        }
        ok &= Check(found, (std::string(looks.file) + " was taken").c_str());
    }
    std::vector<const Shot*> worlds;
    for (const WorldLooks& looks : WorldPages) {
        const auto shot = std::find_if(shots.begin(), shots.end(), [&looks](const Shot& s) { return s.name == looks.file; });
        if (!Check(shot != shots.end(), (std::string(looks.file) + " was taken").c_str())) {
            ok = false;
            continue;
        }
        ok &= ShowsItsWorld(shot->picture, looks);
        for (const Shot* other : worlds) {
            const double apart = DifferentShare(other->picture, shot->picture);
            std::printf("%s and %s differ in %.1f%% of their pixels\n", other->name.c_str(), shot->name.c_str(), 100.0 * apart);
            ok &= Check(apart >= LeastBetweenWorlds, (shot->name + " looks unlike " + other->name).c_str());
        }
        worlds.push_back(&*shot);
    }
    ok &= CheckShot(shots, "FrameworkVideo.png", ShowsTheClip);
    ok &= CheckShot(shots, "FrameworkAnimations.png", ShowsItsAnimations);
    ok &= CheckShot(shots, "DrawHoles.png", ShowsItsHoles);
    return ok ? 0 : 1;
}
