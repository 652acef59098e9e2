// Checks screenshots of the gallery, its menu and its pages: every picture has
// the menu's size, none is blank, the menu draws its pager (the shipped gallery
// has more pages than one menu page holds), each page differs from the menu
// (it opened) and from every other page (each opened its own content). Prints
// what it measured; exits 0 when every check passes, 1 otherwise, 2 on bad use.
//
//   gallery_screenshot_check MENU.png PAGE.png...

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/render/PictureChecks.h"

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

struct Shot {
    std::string name;
    Picture picture;
};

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
    return ok ? 0 : 1;
}
